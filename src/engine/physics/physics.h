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

    // All that a cast needs to know of a box besides its bounds, so that it never has to fetch the collider.
    struct Solid {
        const Collider::Shape* shape;
        Object* object;
        LayerMask mask;
        std::uint32_t serial;

        bool operator==(const Solid& other) const { return shape == other.shape; }
    };

    static constexpr float cellSize = 64;

    SpatialGrid<Solid> grid{cellSize};
};
