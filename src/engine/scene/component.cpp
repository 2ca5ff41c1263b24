/*
 * Gives a component its link to the scene and moves it through its life. Time and routine calls
 * reach the scene through the owning object. Every change of the switches ends in refresh(), which
 * acts only when the wanted state differs from `live`.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"

Scene& Component::scene() const {
    return owner->scene();
}

float Component::frameTime() const {
    return scene().time().frameTime();
}

float Component::walkTick() const {
    return frameTime() * framesPerSecond;
}

void Component::setEnabled(bool on) {
    enabled = on;
    // Before creation only the flag is kept; the first refresh() reads it.
    if (created) refresh();
}

void Component::startRoutine(Routine routine, std::string_view name) {
    scene().routines().start(*this, std::move(routine), name);
}

void Component::stopRoutine(std::string_view name) {
    scene().routines().stop(*this, name);
}

void Component::stopAllRoutines() {
    scene().routines().stopAll(*this);
}

bool Component::isRoutineRunning(std::string_view name) const {
    return scene().routines().isRunning(*this, name);
}

void Component::createOnce() {
    if (!std::exchange(created, true)) create();
}

void Component::startOnce() {
    if (!std::exchange(started, true)) start();
}

void Component::refresh() {
    if (owner->isActiveInScene()) createOnce();
    // Creation above needs only an active object, so a disabled component is created too but
    // doesn't go live.
    const bool shouldLive = enabled && owner->isActiveInScene();
    if (shouldLive == live) return;
    live = shouldLive;
    if (live) {
        scene().enlist(*this);
        onEnable();
    } else {
        onDisable();
    }
}
