/*
 * Sets the caption's position afresh from the one stored at creation, so that the shift does not
 * add up over the frames.
 */
#include "interface/input/beside_icon.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "interface/pages/pages.h"

void BesideIcon::configure(Fields& fields) {
    fields.require("icon", icon);
    fields.require("shift", shift);
}

void BesideIcon::create() {
    home = object().localPosition();
}

void BesideIcon::lateUpdate() {
    object().setLocalPosition(icon->spriteName() == Pages::noSprite ? home + shift : home);
}
