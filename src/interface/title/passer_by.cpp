/*
 * Each frame moves the object along its stretch and picks its sprite from a count of frames.
 */
#include "interface/title/passer_by.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

#include <cmath>

void PasserBy::configure(Fields& fields) {
    fields.read("speed", speed);
    fields.read("span", span);
    fields.read("sprites", sprites);
    fields.read("framesEach", framesEach);
    image = object().get<Image>();
    if (!image || span <= 0 || framesEach <= 0) fields.fail("needs an Image, and a span and framesEach above 0");
}

void PasserBy::check(ContentCheck& check) const {
    for (const std::string& sprite : sprites) Picture::expect(scene(), sprite, check);
}

void PasserBy::update() {
    const Vec2 place = object().localPosition();
    // The remainder lies between minus and plus half the span, whichever way the object moves:
    // with a span of 2800, 1401 becomes -1399.
    object().setLocalPosition({std::remainder(place.x + speed * frameTime(), span), place.y});
    if (sprites.empty()) return;
    // Three sprites of 10 frames give ages 0 to 29; age 29 shows the last, and then the first
    // returns.
    age = (age + 1) % (framesEach * static_cast<int>(sprites.size()));
    image->setSprite(sprites[age / framesEach]);
}
