/*
 * Turns a skin's lengths into whole pixels for one box and button state, and paints the rounded
 * corners from the result. `of` settles drop, outline and radius in that order, since each limit
 * rests on the ones before, and `cornerPixels` relies on those limits.
 */
#include "engine/ui/skin_shape.h"

#include "engine/ui/placement.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/skins.h"

namespace {

constexpr float hoverLightening = 0.25F;
constexpr float disabledGreying = 0.85F;

Color mixed(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), from.a};
}

// Light faces stay light and dark ones dark, so that a caption can be read in every state.
Color fillFor(Color fill, ButtonState state) {
    // A face of 0.4 in each channel sums to 1.2 and counts as dark, so hovering mixes in an eighth
    // instead of a quarter.
    const bool dark = fill.r + fill.g + fill.b < 1.3F;
    switch (state) {
    case ButtonState::Hover: return mixed(fill, Color(), dark ? hoverLightening / 2 : hoverLightening);
    case ButtonState::Disabled: return mixed(fill, Color::rgb(dark ? 0x45415a : 0xbdbac6), disabledGreying);
    default: return fill;
    }
}

// How much of a pixel lies inside a circle, given from the circle's centre.
float coverage(float x, float y, float radius) {
    // For a radius of 10 this gives 1 up to a distance of 9.5, 0.5 at 10 and 0 from 10.5 on, which
    // smooths the edge.
    return std::clamp(radius - std::hypot(x, y) + 0.5F, 0.0F, 1.0F);
}

} // namespace

SkinShape SkinShape::of(const Skin& skin, ButtonState state, float pixelsPerUnit, PixelRect& box) {
    const auto pixels = [&](float length) {
        // A length above zero keeps at least one pixel, so a thin outline doesn't vanish in a
        // small window.
        return length > 0 ? std::max(1, ScreenLayout::whole(length * pixelsPerUnit)) : 0;
    };
    SkinShape shape;
    shape.drop = std::min(pixels(skin.drop), box.height / 2);
    if (state == ButtonState::Pressed) {
        // The bottom edge and the face's height stay as they were: a box 40 high with a drop of 6
        // and a travel of 4 becomes 36 with a drop of 2, and the face is 34 both times.
        const int travel = std::min(shape.drop, pixels(Placement::pressTravel));
        shape.drop -= travel;
        box.y += travel;
        box.height -= travel;
    }
    const int room = std::min(box.width, box.height - shape.drop) / 2;
    shape.outline = std::min(pixels(skin.outline), room);
    // Never less than the outline, or the inner radius in `cornerPixels` would be negative.
    shape.radius = std::clamp(pixels(skin.radius), shape.outline, room);
    shape.fill = fillFor(skin.fillColor, state).toArgb();
    shape.rim = skin.outlineColor.toArgb();
    return shape;
}

std::vector<std::uint32_t> SkinShape::cornerPixels() const {
    const Color face = Color::argb(fill);
    const Color edge = Color::argb(rim);
    const auto r = static_cast<float>(radius);
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < 2 * radius + drop; ++row) {
        for (int column = 0; column < 2 * radius; ++column) {
            const float x = column + 0.5F - r;
            const float y = row + 0.5F - r;
            const float inner = coverage(x, y, r - outline);
            // The outer circle is stretched downwards by the drop, which leaves a strip of rim
            // colour below the face.
            const float outer = coverage(x, y - std::clamp<float>(y, 0, drop), r);
            const float faceShare = inner * face.a;
            // The rim fills only what the face leaves uncovered, so it doesn't shine through a
            // see-through face.
            const float alpha = faceShare + std::max(0.0F, outer - inner) * edge.a;
            pixels.push_back(alpha > 0 ? mixed(edge, face, faceShare / alpha).withAlpha(alpha).toArgb() : 0);
        }
    }
    return pixels;
}
