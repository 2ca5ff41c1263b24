/*
 * Swings a value between 0 and 1 and scales the object around the scale it had at creation.
 */
#include "interface/effects/itemthrob.h"

#include "engine/scene/fields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float swingsPerSecond = 3;

} // namespace

void itemthrob::configure(Fields& fields) {
    fields.read("SizeVar", SizeVar);
    fields.read("ThrobOn", ThrobOn);
}

void itemthrob::create() {
    origsize = object().localScale();
}

void itemthrob::update() {
    if (!ThrobOn) return;
    size += (up ? swingsPerSecond : -swingsPerSecond) * frameTime();
    // The value can overshoot its ends by part of a frame, hence the clamp. With SizeVar 0.1 the
    // scale runs from 0.9 to 1.1, a third of a second each way.
    object().setLocalScale(origsize * std::lerp(1 - SizeVar, 1 + SizeVar, std::clamp(size, 0.0F, 1.0F)));
    if (up ? size >= 1 : size < 0) up = !up;
}

void itemthrob::Pause(bool defaultsize) {
    ThrobOn = false;
    if (defaultsize) object().setLocalScale(origsize);
}
