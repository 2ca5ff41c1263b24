/*
 * Stays hidden until TurnOn, then steps through its pictures on a timer in update, and finally
 * hides and destroys its own object.
 */
#include "driving/traffic/car_burst.h"

#include "engine/scene/fields.h"

namespace {
constexpr int inFrontOfEverything = 30000;
} // namespace

void CarBurst::configure(Fields& fields) {
    fields.require("MySprite", MySprite);
    fields.require("SpriteCycle", SpriteCycle);
    fields.read("spritecyclemax", spritecyclemax);
    // Both create and the first picture shown rely on the list having an entry.
    if (SpriteCycle.empty()) fields.fail("needs at least one picture");
}

void CarBurst::create() {
    MySprite->setOrder(inFrontOfEverything);
    MySprite->setSprite(SpriteCycle.front());
    MySprite->setEnabled(false);
}

void CarBurst::TurnOn() {
    isactive = true;
    MySprite->setEnabled(true);
}

void CarBurst::update() {
    if (!isactive) return;
    spritecycle += frameTime() * 0.017F * 60;
    if (spritecycle < spritecyclemax) return;
    spritecycle = 0;
    // With three pictures, the third step takes spindex to 3, past the end, and the burst is over.
    if (++spindex < SpriteCycle.size()) return MySprite->setSprite(SpriteCycle[spindex]);
    isactive = false;
    MySprite->setEnabled(false);
    object().destroy(0.1);
}
