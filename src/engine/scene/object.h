// A named thing in the scene: a place in the tree, a transform, a switch and the components that give it behaviour.
// Children move and scale with their parent. Rotation and turn apply to the object's own picture only.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Object final : public Tracked {
public:
    Object(Scene& scene, Object* parent, std::string name);

    Scene& scene() const { return *home; }
    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void setTag(std::string tag) { objectTag = std::move(tag); }

    // Its own switch, and whether all its ancestors are switched on too.
    bool isActive() const { return active; }
    bool isActiveInScene() const { return activeInScene; }
    void setActive(bool on);

    Vec2 position() const { return worldPosition; }
    Vec2 localPosition() const { return offset; }
    Vec2 scale() const { return worldScale; }
    Vec2 localScale() const { return stretch; }
    // Degrees, counter-clockwise.
    float rotation() const { return rotationDegrees; }
    // Degrees about the vertical axis, as a card turns.
    float turn() const { return turnDegrees; }
    void setPosition(Vec2 position);
    void setLocalPosition(Vec2 position);
    void setLocalScale(Vec2 scale);
    void setRotation(float degrees) { rotationDegrees = degrees; }
    void setTurn(float degrees) { turnDegrees = degrees; }

    // Null for a root.
    Object* parent() const { return above && above->above ? above : nullptr; }
    const std::vector<std::unique_ptr<Object>>& children() const { return below; }
    Object& addChild(std::string name);
    // Keeps its place in the world. Null makes it a root.
    void setParent(Object* parent);
    // Both also find objects that are switched off; the second takes the first of that name, depth first.
    Object* child(std::string_view name) const;
    Object* descendant(std::string_view name) const;

    // It goes, with all below it, at the end of this frame or of the frame in which the delay is over.
    void destroy(double delaySeconds = 0);
    // The same, but it is switched off at once.
    void discard() {
        setActive(false);
        destroy();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    // Adds a component from code. It is created at once if the object is switched on.
    template <class T, class... Args>
    T& add(Args&&... args) {
        Component& component = attach(std::make_unique<T>(std::forward<Args>(args)...));
        component.refresh();
        return static_cast<T&>(component);
    }

    template <class T>
    T* get() const {
        for (const auto& component : parts)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // The nearest one on this object or an ancestor.
    template <class T>
    T* getAbove() const {
        T* found = get<T>();
        return found || !above ? found : above->getAbove<T>();
    }

    // All on this object and below it, in tree order, leaving out branches that are switched off.
    template <class T>
    std::vector<T*> collect() const {
        std::vector<T*> found;
        collectInto(found, false);
        return found;
    }

    template <class T>
    std::vector<T*> collectEvenInactive() const {
        std::vector<T*> found;
        collectInto(found, true);
        return found;
    }

private:
    friend class Scene;
    friend class SceneBuilder;

    template <class T>
    void collectInto(std::vector<T*>& found, bool evenInactive) const {
        for (const auto& component : parts)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& next : below)
            if (evenInactive || next->active) next->collectInto(found, evenInactive);
    }

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    void spreadActivation();
    void refreshComponents();
    void spreadTransform();

    Scene* home;
    Object* above;
    std::string objectName;
    std::string objectTag;
    std::vector<std::unique_ptr<Object>> below;
    std::vector<std::unique_ptr<Component>> parts;
    Vec2 offset;
    Vec2 stretch{1, 1};
    Vec2 worldPosition;
    Vec2 worldScale{1, 1};
    float rotationDegrees = 0;
    float turnDegrees = 0;
    bool active = true;
    bool activeInScene = true;
};

// Handles to the components that a search found, for keeping.
template <class T>
std::vector<Handle<T>> handlesTo(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}
