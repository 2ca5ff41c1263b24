// A skin in whole pixels and final colours. Only its rounded corners need a picture; the rest is plain rectangles.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/button.h"

#include <compare>
#include <cstdint>
#include <vector>

struct PixelRect;
struct Skin;

struct SkinShape {
    int radius = 0;
    int outline = 0;
    int drop = 0;
    std::uint32_t fill = 0; // both 0xAARRGGBB
    std::uint32_t rim = 0;

    // Fits the skin to a box. A pressed button's box gets lower, as its face sinks into the drop edge.
    static SkinShape of(const Skin& skin, ButtonState state, float pixelsPerUnit, PixelRect& box);

    // The four corners with nothing between them: 2 * radius wide, and the drop higher than that.
    std::vector<std::uint32_t> cornerPixels() const;

    friend auto operator<=>(const SkinShape&, const SkinShape&) = default;
};
