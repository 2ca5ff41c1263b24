// The tree of objects and the stepping of their components and routines. The engine calls the phases of a frame in
// order; everything else here is for components.
#pragma once

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/step_list.h"
#include "engine/scene/template.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ComponentRegistry;
class Physics;
class Scheduler;
class SpriteAtlas;
class Stage;

class Scene {
public:
    explicit Scene(const SpriteAtlas& sprites);
    ~Scene();

    // Builds the objects and runs every creation step, then every start step. The controller's components are created
    // first and started last. Throws AssetError, naming file and line, for a value that doesn't fit its component.
    void load(std::unique_ptr<DataTree> baked, const ComponentRegistry& components);

    const SpriteAtlas& sprites() const { return atlas; }
    Physics& physics() const { return *colliders; }
    Stage& stage() const { return *pictures; }
    Scheduler& routines() const { return *scheduler; }
    const GameTime& time() const { return clock; }
    void setTimeScale(float scale) { clock.scale = scale; }

    // Until unfreeze, only this component's steps and routines run. Widgets still take clicks.
    void freezeAllBut(const Component& exempt) { unfrozen = &exempt; }
    void unfreeze() { unfrozen = nullptr; }

    // The nameless object that holds the roots.
    Object& top() const { return *treeTop; }
    Object& controller() const { return *controllerObject; }
    // The first object of that name that is switched on, anywhere; null when there is none.
    Object* findActive(std::string_view name) const;

    const std::vector<Template>& templates() const { return allTemplates; }
    const Template* findTemplate(std::string_view name) const;
    // Those whose own object has that component, in the order of the scene.
    template <class T>
    std::vector<const Template*> templatesWith() const {
        std::vector<const Template*> found;
        for (const Template& candidate : allTemplates)
            if (candidate.get<T>()) found.push_back(&candidate);
        return found;
    }
    // A copy at a world position, under a parent or as a root. Its creation steps have run when this returns.
    Object& instantiate(const Template& original, Vec2 position, Object* parent = nullptr);
    // An object from its description in the scene sources, under its parent where the description places it. Its
    // creation steps have run when this returns.
    Object& build(DataView description, Object& parent);

    void beginFrame();
    void runFixedSteps();
    void runFrameSteps();
    void endFrame();

private:
    friend class Component;
    friend class Object;
    friend class SceneBuilder;

    struct Doomed {
        Handle<Object> object;
        double due;
    };

    Object& made(DataView description, Object& parent, std::optional<Vec2> position);
    static std::vector<Component*> inCreationOrder(const Object& root);
    static void create(const std::vector<Component*>& components);
    void enlist(Component& component);
    void runPendingStarts();
    void destroyLater(Object& object, double delaySeconds);
    void destroyDue();
    void destroyNow(Object& object);

    const SpriteAtlas& atlas;
    const ComponentRegistry* registry = nullptr;
    std::unique_ptr<DataTree> data;
    GameTime clock;
    std::unique_ptr<Physics> colliders;
    std::unique_ptr<Stage> pictures;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Object> treeTop;
    std::unique_ptr<Object> prototypes;
    Object* controllerObject = nullptr;
    std::vector<Template> allTemplates;

    StepList fixedSteps;
    StepList frameSteps;
    StepList lateSteps;
    std::vector<Handle<Component>> awaitingStart;
    std::vector<Doomed> doomed;
    const Component* unfrozen = nullptr;
    std::uint32_t nextSerial = 0;
};
