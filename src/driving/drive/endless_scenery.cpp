/*
 * Keeps a fixed set of children around the camera by shifting them whole stretches along the road,
 * checking after each frame's updates but rearranging only once the camera has gone 128 units, or
 * at once after being enabled.
 */
#include "driving/drive/endless_scenery.h"

#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace {
constexpr float slack = 128;
} // namespace

void EndlessScenery::configure(Fields& fields) {
    fields.require("length", length);
}

void EndlessScenery::lateUpdate() {
    const Camera* camera = scene().stage().camera();
    if (!camera) return;
    const float middle = camera->object().position().x;
    if (std::exchange(arranged, true) && std::abs(middle - arrangedAround) < slack) return;
    arrangeAround(middle);
}

void EndlessScenery::arrangeAround(float middle) {
    arrangedAround = middle;
    for (const auto& piece : object().children()) {
        // With a length of 1000 and the middle at 900, a piece at 300 is 0.6 stretches behind,
        // which rounds to 1 and puts it at 1300. Negative results move pieces back.
        const float stretchesBehind = std::round((middle - piece->position().x) / length);
        piece->setLocalPosition(piece->localPosition() + Vec2{stretchesBehind * length, 0});
    }
}
