/*
 * Keeps the tree of objects and carries switches, positions and scales down it. Each object caches
 * its activeInScene, worldPosition and worldScale, worked out from its parent's, so a change must
 * spread from the parent down. Activation goes in two passes: first the flags of the whole branch,
 * then the component callbacks, which therefore see settled flags.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

#include <algorithm>

Object::Object(Scene& scene, Object* parent, std::string name)
    : home(&scene), above(parent), objectName(std::move(name)) {
    spreadActivation();
    spreadTransform();
}

void Object::setActive(bool on) {
    if (active == on) return;
    active = on;
    // Under an inactive parent the result stays inactive either way, so only the switch is stored.
    if (above && !above->activeInScene) return;
    spreadActivation();
    refreshComponents();
}

void Object::setPosition(Vec2 position) {
    // Undoes the sum in spreadTransform(): with a parent at 10 and scale 2, world 16 gives offset
    // 3, and 10 + 3 * 2 is 16 again.
    setLocalPosition(above ? (position - above->worldPosition) / above->worldScale : position);
}

void Object::setLocalPosition(Vec2 position) {
    if (std::exchange(offset, position) != position) spreadTransform();
}

void Object::setLocalScale(Vec2 scale) {
    if (std::exchange(stretch, scale) != scale) spreadTransform();
}

Object& Object::addChild(std::string name) {
    return *below.emplace_back(std::make_unique<Object>(*home, this, std::move(name)));
}

void Object::setParent(Object* parent) {
    Object& newParent = parent ? *parent : home->top();
    // detach() searches the old parent's children, so `above` may change only afterwards. The
    // object must have a parent.
    newParent.below.push_back(detach());
    above = &newParent;
    // Uses the old world position, before spreadTransform() replaces it, so the object stays in
    // place. Its local scale is kept, so its size follows the new parent.
    offset = (worldPosition - above->worldPosition) / above->worldScale;
    spreadTransform();
    spreadActivation();
    refreshComponents();
}

Object* Object::child(std::string_view name) const {
    for (const auto& next : below)
        if (next->objectName == name) return next.get();
    return nullptr;
}

// Depth first: an X inside the first child is found before an X that is the second child.
Object* Object::descendant(std::string_view name) const {
    for (const auto& next : below) {
        if (next->objectName == name) return next.get();
        if (Object* found = next->descendant(name)) return found;
    }
    return nullptr;
}

void Object::destroy(double delaySeconds) {
    home->destroyLater(*this, delaySeconds);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->owner = this;
    component->serialNumber = home->nextSerial++;
    return *parts.emplace_back(std::move(component));
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = above->below;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& other) { return other.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::spreadActivation() {
    activeInScene = active && (!above || above->activeInScene);
    // Switched-off children are skipped, as their flag is false already.
    for (const auto& next : below)
        if (next->active) next->spreadActivation();
}

// By index, since the steps that this calls may add children and components.
void Object::refreshComponents() {
    for (std::size_t i = 0; i < below.size(); ++i)
        if (below[i]->active) below[i]->refreshComponents();
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->refresh();
}

void Object::spreadTransform() {
    worldPosition = above ? above->worldPosition + offset * above->worldScale : offset;
    worldScale = above ? above->worldScale * stretch : stretch;
    // onMoved() sees this object's new place, but the objects below still have their old ones.
    for (const auto& component : parts)
        if (component->live) component->onMoved();
    for (const auto& next : below) next->spreadTransform();
}
