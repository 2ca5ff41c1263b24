// The part of the world that is being drawn, one pixel to the unit.
#pragma once

#include "engine/math/rect.h"
#include "engine/render/canvas.h"

#include <cmath>

// Everything is drawn on whole units, and by this one rule, so that what moves together never shimmers.
inline Vec2 snapToUnit(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

struct View {
    Canvas& canvas;
    Rect area;         // on whole units
    Vec2 drift;        // how far the camera really is from where that puts it
    float opacity = 1; // of everything drawn through it

    PixelRect toPixels(const Rect& world) const {
        const Vec2 corner = snapToUnit({world.min.x - area.min.x, area.max.y - world.max.y});
        const Vec2 size = snapToUnit(world.size());
        return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                static_cast<int>(size.y)};
    }
};
