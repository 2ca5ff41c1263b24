/*
 * Swings arrows about a resting position, for both interface images and sprites in the world.
 * TurnOn shows the picture and starts the routine bob, which asks lift for an extra offset at
 * every step; TurnOff ends both. Pointers holds three such arrows, each optional, and turns them
 * off on a reset.
 */
#include "interface/effects/pointers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace {

// A little more than a frame, so that it steps every other one.
constexpr double framesPerStep = 1.02;
// Between a figure's head and the tip of the arrow that points at it.
constexpr float headRoom = 2;

// Both kinds of pointer use the field "MySprite" but require a different class there; the base
// only needs a Component.
template <class Picture>
Component* readPicture(Fields& fields) {
    Handle<Picture> picture;
    fields.require("MySprite", picture);
    return picture;
}

} // namespace

void BobbingPointer::configure(Fields& fields) {
    fields.read("movedegree", movedegree);
    fields.read("movespeed", movespeed);
}

void pointerbob::configure(Fields& fields) {
    BobbingPointer::configure(fields);
    MySprite = readPicture<Image>(fields);
}

void pointerbobworld::configure(Fields& fields) {
    BobbingPointer::configure(fields);
    MySprite = readPicture<SpriteRenderer>(fields);
}

void pointerbobworld::keepAbove(const SpriteRenderer* figure) {
    below = figure;
}

Vec2 pointerbobworld::lift() const {
    if (!below || !below->isEnabled()) return {};
    // The cast holds because this class's configure accepts nothing but a SpriteRenderer.
    const auto& arrow = static_cast<const SpriteRenderer&>(*MySprite);
    // Takes the present swing and lift back out of the bounds. Measured where it stands, a lifted
    // arrow would no longer overlap the figure and would drop again.
    const Rect atRest = arrow.bounds().moved(centerposition - object().localPosition());
    const Rect figure = below->bounds();
    if (!atRest.overlaps(figure)) return {};
    // With the figure's top at 14 and the resting arrow's lower edge at 10, the lift is 14 + 2 -
    // 10 = 6.
    return {0, std::max(0.0F, figure.max.y + headRoom - atRest.min.y)};
}

void BobbingPointer::create() {
    centerposition = object().localPosition();
}

void BobbingPointer::TurnOn() {
    // Ends a bob already running, as two would both move the object.
    stopAllRoutines();
    isactive = true;
    MySprite->setEnabled(true);
    startRoutine(bob());
}

void BobbingPointer::TurnOff() {
    stopAllRoutines();
    isactive = false;
    MySprite->setEnabled(false);
}

Routine BobbingPointer::bob() {
    float swing = 0;
    float movedir = 1;
    while (true) {
        swing += movedir * movespeed;
        // The product tests the end it is heading for, whichever the direction. With movedegree 5
        // and movespeed 2 the swing goes 2, 4, 6, then back down to -6, so it passes the limit by
        // up to one step.
        if (swing * movedir > movedegree) movedir = -movedir;
        object().setLocalPosition(centerposition + lift() + axis * swing);
        co_await seconds(framesPerStep * frameTime());
    }
}

void Pointers::configure(Fields& fields) {
    fields.read("TutorialPointer", TutorialPointer);
    fields.read("OutsidePointer", OutsidePointer);
    fields.read("SecondFloorPointer", SecondFloorPointer);
}

void Pointers::reset() {
    if (TutorialPointer) TutorialPointer->TurnOff();
    if (OutsidePointer) OutsidePointer->TurnOff();
    if (SecondFloorPointer) SecondFloorPointer->TurnOff();
}
