/*
 * Computes each child's place afresh from the time since the object was enabled, so flights don't
 * depend on the frame rate and every run repeats the same throws.
 */
#include "interface/effects/fountain.h"

#include "engine/scene/object.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float secondsApart = 0.04F;
constexpr float flightSeconds = 2.5F;
constexpr float gravity = 1300;
constexpr float widestSpeed = 170;
constexpr float weakestThrow = 900;
constexpr float strongestThrow = 1200;
constexpr float turnsPerSecond = 1.5F;

// Multiples of an irrational step scatter evenly from 0 to 1, and take nothing from the game's chance.
float scattered(int index, float step) {
    return std::fmod(static_cast<float>(index) * step, 1.0F);
}

Vec2 throwOf(int index) {
    // Child 0 scatters to 0 and gets [-170, 900]; child 1 gets 0.618 sideways, a speed of about
    // 40.
    return {std::lerp(-widestSpeed, widestSpeed, scattered(index, std::numbers::phi_v<float>)),
            std::lerp(weakestThrow, strongestThrow, scattered(index, std::numbers::sqrt2_v<float>))};
}

} // namespace

void Fountain::onEnable() {
    age = 0;
    placeChildren();
}

void Fountain::update() {
    age += frameTime();
    placeChildren();
}

void Fountain::placeChildren() {
    int index = 0;
    for (const auto& child : object().children()) {
        // Child 10 starts 0.4 seconds after child 0. Before its start and after its flight a child
        // is inactive.
        const float time = age - static_cast<float>(index) * secondsApart;
        child->setActive(time > 0 && time < flightSeconds);
        // At 2.5 seconds a throw of 900 stands at 2250 - 4062.5, which is 1812.5 below its start.
        child->setLocalPosition(throwOf(index++) * time - Vec2{0, gravity * time * time / 2});
        child->setTurn(time * turnsPerSecond * 360);
    }
}
