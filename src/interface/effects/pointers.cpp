#include "interface/effects/pointers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace {

// A little more than a frame, so that it steps every other one.
constexpr double framesPerStep = 1.02;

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

void BobbingPointer::create() {
    centerposition = object().localPosition();
}

void BobbingPointer::TurnOn() {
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
        if (swing * movedir > movedegree) movedir = -movedir;
        object().setLocalPosition(centerposition + axis * swing);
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
