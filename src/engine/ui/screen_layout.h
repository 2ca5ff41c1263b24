// How the interface's own units map to the window. The layout is 1280x720 with its origin at the centre and y up. It is
// scaled so that all of it always fits; a window of another shape shows more to the sides, or above and below.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/pixel_rect.h"

#include <algorithm>
#include <cmath>

struct ScreenLayout {
    static constexpr Vec2 designSize{1280, 720};

    Vec2 pixels = designSize;

    // Pixels to a unit.
    float scale() const { return std::min(pixels.x / designSize.x, pixels.y / designSize.y); }
    Vec2 layoutSize() const { return pixels / scale(); }

    Vec2 toPixels(Vec2 point) const { return pixels / 2 + Vec2{point.x, -point.y} * scale(); }
    Vec2 toLayout(Vec2 pixel) const { return Vec2{pixel.x - pixels.x / 2, pixels.y / 2 - pixel.y} / scale(); }

    // Each edge is rounded by itself, so rectangles that meet in the layout meet on the screen.
    PixelRect toPixels(const Rect& area) const {
        const Vec2 from = toPixels(Vec2{area.min.x, area.max.y});
        const Vec2 to = toPixels(Vec2{area.max.x, area.min.y});
        return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
    }

    static int whole(float length) { return static_cast<int>(std::floor(length + 0.5F)); }
};
