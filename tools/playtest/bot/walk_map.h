// Where the courier can walk from one point, worked out from the colliders that are live now and the reach of its own
// wall probes. The bot finds its way with it, and the tests look over the whole town with it.
#pragma once

#include "core/animation/move_direction.h"
#include "engine/math/rect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class WalkMap {
public:
    using Goal = std::function<bool(Vec2)>;

    struct Precision {
        // Between neighbouring points of the grid.
        float spacing;
        // How much wider than it is the courier is taken to be.
        float margin;
    };

    // Leaves room for steps that don't end on the grid.
    static constexpr Precision forWalking{4, 2};
    // Finds every gap that a determined player could.
    static constexpr Precision exact{1, 0};

    struct Leg {
        MoveDirection direction;
        Vec2 end;
    };

    WalkMap(Vec2 start, const Rect& region, Precision precision = forWalking);

    // The nearest point by way of walking for which the goal holds.
    std::optional<Vec2> nearest(const Goal& goal) const;
    // The straight stretches of a shortest way to a point that `nearest` gave.
    std::vector<Leg> wayTo(Vec2 point) const;

private:
    void markWall(const Rect& wall);
    void flood();
    int indexOf(Vec2 point) const;
    Vec2 pointAt(int index) const;
    int strideOf(MoveDirection direction) const;

    Precision grain;
    Vec2 corner;
    int columns = 0;
    int rows = 0;
    int startIndex = 0;
    // For each point: one bit for each direction that is shut, and the direction in which the way arrives there.
    std::vector<std::uint8_t> shut;
    std::vector<MoveDirection> arrival;
    // The points that can be reached, nearest first.
    std::vector<int> reached;
};
