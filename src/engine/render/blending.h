// Blending straight into a picture in memory. SDL's software renderer is quick at plain copies, but several times
// slower than these loops once it must stretch or tint while it blends, and that is nearly all that widgets ask of it.
#pragma once

#include "engine/math/color.h"
#include "engine/render/pixel_rect.h"

#include <cstddef>
#include <cstdint>

// Rows of 0xAARRGGBB that someone else owns. A target's alpha means nothing.
struct PixelRows {
    std::uint32_t* first = nullptr;
    std::ptrdiff_t stride = 0;

    std::uint32_t* row(int y) const { return first + y * stride; }
};

// Which part of a picture goes where.
struct Stretch {
    PixelRect from;
    PixelRect to;
    bool flipX = false;
    bool flipY = false;
};

// Both paint only `visible`, which must lie within the target and, for a picture, within `stretch.to`.
void blendColor(PixelRows target, const PixelRect& visible, Color color);
void blendPicture(PixelRows target, const PixelRect& visible, PixelRows picture, const Stretch& stretch, Color tint);
