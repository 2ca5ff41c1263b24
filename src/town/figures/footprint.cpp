/*
 * Finds what lies ahead of a footprint by casting a line from each of the three marks on its
 * leading side.
 */
#include "town/figures/footprint.h"

#include "engine/physics/physics.h"
#include "town/figures/directions.h"

Footprint::Side Footprint::side(MoveDirection direction) const {
    // Meant for the straight directions: whatever is not left, right or up gets the bottom marks.
    switch (direction) {
    case MoveDirection::left: return {MarkTopLeft(), MarkBottomLeft(), MarkLeftCenter()};
    case MoveDirection::right: return {MarkTopRight(), MarkBottomRight(), MarkRightCenter()};
    case MoveDirection::up: return {MarkTopLeft(), MarkTopRight(), MarkTopCenter()};
    default: return {MarkBottomLeft(), MarkBottomRight(), MarkBottomCenter()};
    }
}

std::array<Object*, 3> Footprint::probe(const Physics& physics, MoveDirection direction, float reach,
                                        LayerMask layers) const {
    // A straight direction is one unit long, so `reach` is the length of the cast. From (10, 5) to
    // the left with a reach of 30, it ends at (-20, 5).
    const auto cast = [&](Vec2 mark) { return physics.lineCast(mark, mark + vectorOf(direction) * reach, layers); };
    const Side marks = side(direction);
    return {cast(marks.first), cast(marks.second), cast(marks.center)};
}

bool Footprint::isBlocked(const Physics& physics, MoveDirection direction, float reach, LayerMask layers) const {
    const auto [first, second, center] = probe(physics, direction, reach, layers);
    return first || second || center;
}
