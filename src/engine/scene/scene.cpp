/*
 * Builds the object tree from baked data and steps its components through each frame. Objects pass
 * through three stages in order: built and configured by a SceneBuilder, created, then started.
 * Within a frame, beginFrame moves the clock and runs waiting starts, the fixed and frame steps
 * follow, and endFrame frees the objects that are due. While unfrozen is set, steps are narrowed
 * to that one component and waiting starts are held back.
 */
#include "engine/scene/scene.h"

#include "engine/physics/physics.h"
#include "engine/render/stage.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene_builder.h"

#include <algorithm>

namespace {

// An object's own components come after those of its children, so a parent is created when its
// children already are. Branches that are switched off are left out, but the object passed in is
// not tested itself.
void listChildrenFirst(const Object& object, std::vector<Component*>& list) {
    for (const auto& child : object.children())
        if (child->isActive()) listChildrenFirst(*child, list);
    for (const auto& component : object.components()) list.push_back(component.get());
}

Object* firstActiveNamed(const Object& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (!child->isActive()) continue;
        if (child->name() == name) return child.get();
        if (Object* found = firstActiveNamed(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene(const SpriteAtlas& sprites)
    : atlas(sprites), colliders(std::make_unique<Physics>()), pictures(std::make_unique<Stage>()),
      scheduler(std::make_unique<Scheduler>(clock)), treeTop(std::make_unique<Object>(*this, nullptr, "")),
      prototypes(std::make_unique<Object>(*this, nullptr, "")),
      fixedSteps(Component::Step::Fixed, &Component::fixedUpdate),
      frameSteps(Component::Step::Frame, &Component::update), lateSteps(Component::Step::Late, &Component::lateUpdate) {
    // Templates are built below this object, so they count as switched off in the scene. As load
    // lists only treeTop for creation, it configures them without creating them.
    prototypes->setActive(false);
}

Scene::~Scene() {
    // Members are destroyed in reverse order, the trees before the scheduler, so it is emptied
    // while the components still exist.
    scheduler->clear();
}

void Scene::load(std::unique_ptr<DataTree> baked, const ComponentRegistry& components) {
    data = std::move(baked);
    registry = &components;
    const DataView root = data->root();

    SceneBuilder builder(*this);
    controllerObject = &builder.buildController(root.find("controller"));
    for (const DataView source : root.find("objects").items()) builder.build(source, *treeTop);
    for (const DataView source : root.find("templates").items())
        allTemplates.push_back({source, &builder.build(source, *prototypes)});
    builder.configureAll();

    std::vector<Component*> order = inCreationOrder(*treeTop);
    create(order);
    // The controller's components lead the creation order and must start last. With A and B on the
    // controller and C and D elsewhere, A B C D becomes C D A B.
    std::rotate(order.begin(), order.begin() + std::ssize(controllerObject->components()), order.end());
    for (Component* component : order) {
        if (component->enabled) component->startOnce();
    }
}

Object* Scene::findActive(std::string_view name) const {
    return firstActiveNamed(*treeTop, name);
}

const Template* Scene::findTemplate(std::string_view name) const {
    for (const Template& candidate : allTemplates)
        if (candidate.name() == name) return &candidate;
    return nullptr;
}

Object& Scene::instantiate(const Template& original, Vec2 position, Object* parent) {
    return made(original.source, parent ? *parent : *treeTop, position);
}

Object& Scene::build(DataView description, Object& parent) {
    return made(description, parent, std::nullopt);
}

Object& Scene::made(DataView description, Object& parent, std::optional<Vec2> position) {
    SceneBuilder builder(*this);
    Object& copy = builder.build(description, parent);
    // Placed before configuring and creating, so that those steps already see the final position.
    if (position) copy.setPosition(*position);
    builder.configureAll();
    if (copy.isActive()) create(inCreationOrder(copy));
    return copy;
}

void Scene::beginFrame() {
    clock.advance();
    if (!unfrozen) runPendingStarts();
}

void Scene::runFixedSteps() {
    if (clock.scale > 0) fixedSteps.run(unfrozen);
}

void Scene::runFrameSteps() {
    frameSteps.run(unfrozen);
    scheduler->resumeTimed(unfrozen);
    lateSteps.run(unfrozen);
}

void Scene::endFrame() {
    scheduler->resumeAtEndOfFrame(unfrozen);
    destroyDue();
}

std::vector<Component*> Scene::inCreationOrder(const Object& root) {
    std::vector<Component*> order;
    listChildrenFirst(root, order);
    return order;
}

void Scene::create(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->createOnce();
        component->refresh();
    }
}

void Scene::enlist(Component& component) {
    if (!component.started) awaitingStart.emplace_back(&component);
    fixedSteps.add(component);
    frameSteps.add(component);
    lateSteps.add(component);
}

void Scene::runPendingStarts() {
    // A start step may enlist more components. They land in the emptied list, and the outer loop
    // starts them in the same frame.
    while (!awaitingStart.empty())
        for (Component* component : std::exchange(awaitingStart, {}))
            if (component && component->live) component->startOnce();
}

void Scene::destroyLater(Object& object, double delaySeconds) {
    // With no delay, due equals the present count, which the `<=` in destroyDue accepts at the end
    // of this frame.
    doomed.push_back({&object, clock.scaledFrames + delaySeconds * framesPerSecond});
}

void Scene::destroyDue() {
    // By index, since an onDestroy step may doom more objects.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (doomed[i].object && doomed[i].due <= clock.scaledFrames) destroyNow(*doomed[i].object);
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Scene::destroyNow(Object& object) {
    object.setActive(false);
    for (Component* component : object.collectEvenInactive<Component>())
        if (component->created) component->onDestroy();
    // Only now, since one component's last step may have started a routine on another.
    for (Component* component : object.collectEvenInactive<Component>()) {
        scheduler->stopAll(*component);
        if (component == unfrozen) unfreeze();
    }
    // The lists hold plain pointers, so they must let go before detach. Its result isn't kept,
    // which frees the object and all below it.
    for (StepList* list : {&fixedSteps, &frameSteps, &lateSteps}) list->dropIdle();
    object.detach();
}
