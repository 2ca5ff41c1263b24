// The patch of ground that a figure or a car covers, with the eight marks on its outline from which it probes ahead.
#pragma once

#include "core/animation/move_direction.h"
#include "engine/math/rect.h"
#include "engine/physics/collider.h"

#include <array>

class Physics;

struct Footprint {
    struct Side {
        Vec2 first;
        Vec2 second;
        Vec2 center;
    };

    Rect outline;

    Vec2 MarkBottomLeft() const { return outline.min; }
    Vec2 MarkBottomRight() const { return {outline.max.x, outline.min.y}; }
    Vec2 MarkTopLeft() const { return {outline.min.x, outline.max.y}; }
    Vec2 MarkTopRight() const { return outline.max; }
    Vec2 MarkLeftCenter() const { return {outline.min.x, outline.center().y}; }
    Vec2 MarkRightCenter() const { return {outline.max.x, outline.center().y}; }
    Vec2 MarkBottomCenter() const { return {outline.center().x, outline.min.y}; }
    Vec2 MarkTopCenter() const { return {outline.center().x, outline.max.y}; }

    Footprint at(Vec2 position) const { return {outline.moved(position)}; }
    // The three marks that lead in a straight direction.
    Side side(MoveDirection direction) const;

    // What the casts from those marks hit, null for a miss: the two corners, then the centre.
    std::array<Object*, 3> probe(const Physics& physics, MoveDirection direction, float reach, LayerMask layers) const;
    bool isBlocked(const Physics& physics, MoveDirection direction, float reach, LayerMask layers) const;
};
