// Directions as vectors, and sets of the four straight ones.
#pragma once

#include "core/animation/move_direction.h"
#include "engine/math/vec2.h"

#include <array>

inline constexpr std::array straightDirections{MoveDirection::left, MoveDirection::right, MoveDirection::up,
                                               MoveDirection::down};

// Each part is -1, 0 or 1.
constexpr Vec2 vectorOf(MoveDirection direction) {
    constexpr std::array<Vec2, 9> vectors{
        {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};
    return vectors[static_cast<int>(direction)];
}

struct DirectionSet {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    // The directions that lead from one point to another.
    static constexpr DirectionSet toward(Vec2 from, Vec2 to) {
        return {.left = to.x<from.x, .right = to.x> from.x, .up = to.y > from.y, .down = to.y < from.y};
    }

    // For a straight direction.
    constexpr bool& operator[](MoveDirection direction) {
        if (direction == MoveDirection::left) return left;
        if (direction == MoveDirection::right) return right;
        return direction == MoveDirection::up ? up : down;
    }

    constexpr bool horizontal() const { return left || right; }
    constexpr bool vertical() const { return up || down; }
    constexpr bool any() const { return horizontal() || vertical(); }

    // Right goes before left, left before down, and down before up.
    constexpr MoveDirection straight() const {
        if (horizontal()) return right ? MoveDirection::right : MoveDirection::left;
        return down ? MoveDirection::down : MoveDirection::up;
    }

    // The same, but a diagonal when the set has both axes.
    constexpr MoveDirection combined() const {
        if (!horizontal() || !vertical()) return straight();
        if (right) return down ? MoveDirection::downright : MoveDirection::upright;
        return down ? MoveDirection::downleft : MoveDirection::upleft;
    }
};
