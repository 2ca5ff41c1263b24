// Mixing colours. The results are opaque.
#pragma once

#include "engine/math/color.h"

#include <algorithm>

// `degree` is the share of brightness that stays: 0.25 leaves a quarter.
constexpr Color Darken(Color color, float degree) {
    return {color.r * degree, color.g * degree, color.b * degree, 1};
}

constexpr Color ColorLerp(Color from, Color to, float factor) {
    // Clamped, so a factor of 1.5 gives `to`, not something beyond.
    const auto blend = [share = std::clamp(factor, 0.0F, 1.0F)](float a, float b) { return a + (b - a) * share; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), 1};
}
