// Turns baked descriptions into objects. It works in two passes, so that a component's values may refer to any object
// of the batch: first every object and component is made, then every component reads its values.
#pragma once

#include "engine/scene/data_tree.h"

#include <vector>

class Component;
class Object;
class Scene;

class SceneBuilder {
public:
    explicit SceneBuilder(Scene& target) : scene(target) {}

    Object& buildController(DataView source);
    Object& build(DataView source, Object& parent);
    void configureAll();

private:
    void applyEntry(DataView entry, Object& object);
    void remember(Component& component, DataView source);

    Scene& scene;
    std::vector<Component*> unconfigured;
};
