// Answers questions about the live colliders of a scene. Nothing is simulated: movers probe ahead and decide for
// themselves. The cost of a question follows what is near it, not the size of the world.
#pragma once

#include "engine/math/spatial_grid.h"
#include "engine/physics/collider.h"

class Physics {
public:
    // The object of the first collider on the way, or null. A line that starts inside a collider hits it.
    Object* lineCast(Vec2 from, Vec2 to, LayerMask layers) const;
    // The boxes that touch an area, in no particular order.
    std::vector<Rect> boxesIn(const Rect& area, LayerMask layers) const;

private:
    friend class Collider;

    static constexpr float cellSize = 64;

    SpatialGrid<Collider::Shape> grid{cellSize};
};
