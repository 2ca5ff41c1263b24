/*
 * Turns an object's position and a screen size into a whole-number zoom and the world rectangle to
 * show, and keeps the stage's list of enabled cameras in order of enabling.
 */
#include "engine/render/camera.h"

#include "engine/render/stage.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

void Camera::configure(Fields& fields) {
    fields.read("size", halfHeight);
    fields.read("backgroundColor", backdrop);
    fields.read("limits", limits);
    if (halfHeight < 1) fields.fail("its size must be at least 1");
}

int Camera::zoom(PixelSize screen) const {
    // With a half height of 120, a screen 1080 high gives 1080 / 240 = 4.5, rounded to 5.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(screen.height) / (2 * halfHeight))));
}

Rect Camera::view(PixelSize screen) const {
    const auto factor = static_cast<float>(zoom(screen));
    const Vec2 size{std::ceil(static_cast<float>(screen.width) / factor),
                    std::ceil(static_cast<float>(screen.height) / factor)};
    Vec2 corner = snapToUnit(object().position()) - snapToUnit(size / 2);
    if (limits) {
        for (const auto axis : {&Vec2::x, &Vec2::y}) {
            const float lowest = limits->min.*axis;
            const float highest = limits->max.*axis - size.*axis;
            // Limits from 0 to 100 with a view 384 wide give 0 and -284, and their mean, -142,
            // centres the view on 50.
            corner.*axis = lowest <= highest ? std::clamp(corner.*axis, lowest, highest) : (lowest + highest) / 2;
        }
        corner = snapToUnit(corner);
    }
    return {corner, corner + size};
}

void Camera::onEnable() {
    scene().stage().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(scene().stage().cameras, this);
}
