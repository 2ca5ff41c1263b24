// An upright rectangle, from its lower left corner to its upper right one.
#pragma once

#include "engine/math/vec2.h"

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    // The rectangle with these opposite corners, in any order.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}, {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}};
    }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr Rect moved(Vec2 offset) const { return {min + offset, max + offset}; }
    constexpr Rect grown(Vec2 margin) const { return {min - margin, max + margin}; }
    // The smallest rectangle that holds both.
    constexpr Rect joined(const Rect& other) const {
        return {between(min, other.min).min, between(max, other.max).max};
    }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that only touch overlap too.
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
