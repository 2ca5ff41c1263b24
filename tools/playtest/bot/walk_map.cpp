/*
 * Lays a grid over a region, notes for its points which straight steps a wall shuts, and floods
 * outward from the start. The constructor does all of this, and the queries merely read the
 * result, so a wall that moves later calls for a new map.
 */
#include "playtest/bot/walk_map.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "town/figures/mc_move.h"
#include "town/layers.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t bitFor(MoveDirection direction) {
    return 1 << static_cast<int>(direction);
}

// All that the courier's probes sweep on its way from the origin to the next point of the grid.
Rect sweptBy(MoveDirection direction, WalkMap::Precision grain) {
    const Vec2 heading = vectorOf(direction);
    const Footprint::Side marks = courier().localFootprint().side(direction);
    const Rect swept = Rect::between(marks.first, marks.second + heading * (mcMove::wallReach + grain.spacing - 1));
    // Swapping the axes widens the sweep sideways only: a heading of (1, 0) grows it by (0,
    // margin).
    return swept.grown(Vec2{std::abs(heading.y), std::abs(heading.x)} * grain.margin);
}

} // namespace

WalkMap::WalkMap(Vec2 start, const Rect& region, Precision precision) : grain(precision) {
    const auto stepsOver = [this](float units) {
        // Rounds up, so 10 units at a spacing of 4 take 3 steps. At least one step on each side
        // keeps the start off the border, from which the flood doesn't go on.
        return std::max(1, static_cast<int>(std::ceil(units / grain.spacing)));
    };
    const int columnsBefore = stepsOver(start.x - region.min.x);
    const int rowsBefore = stepsOver(start.y - region.min.y);
    // Counted back from the start in whole steps, so that the start lies exactly on the grid. The
    // corner itself may fall outside the region.
    corner = start - Vec2{static_cast<float>(columnsBefore), static_cast<float>(rowsBefore)} * grain.spacing;
    columns = columnsBefore + 1 + stepsOver(region.max.x - start.x);
    rows = rowsBefore + 1 + stepsOver(region.max.y - start.y);
    // Needs the corner and the columns, so it comes after both.
    startIndex = indexOf(start);

    shut.resize(static_cast<std::size_t>(columns) * rows);
    for (const Rect& wall : engine().scene().physics().boxesIn(region, Layer::Walls)) markWall(wall);
    flood();
}

void WalkMap::markWall(const Rect& wall) {
    for (const MoveDirection direction : straightDirections) {
        const Rect swept = sweptBy(direction, grain);
        // Instead of testing each point, this solves for the points whose sweep meets the wall.
        // Along one axis, with the corner at 0, a spacing of 4, a wall from 100 to 120 and a sweep
        // from 5 to 10, low is 22.5 and high is 28.75, which shuts points 23 to 28.
        const Vec2 low = (wall.min - swept.max - corner) / grain.spacing;
        const Vec2 high = (wall.max - swept.min - corner) / grain.spacing;
        const int lastRow = std::min(rows - 1, static_cast<int>(std::floor(high.y)));
        const int lastColumn = std::min(columns - 1, static_cast<int>(std::floor(high.x)));
        for (int row = std::max(0, static_cast<int>(std::ceil(low.y))); row <= lastRow; ++row)
            for (int column = std::max(0, static_cast<int>(std::ceil(low.x))); column <= lastColumn; ++column)
                shut[row * columns + column] |= bitFor(direction);
    }
}

void WalkMap::flood() {
    arrival.assign(shut.size(), MoveDirection::none);
    reached.push_back(startIndex);
    // The list is both the queue and the result. It grows during the loop, so it is read by index:
    // a push may move its storage.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const int index = reached[next];
        const int column = index % columns;
        const int row = index / columns;
        // Border points can be reached but not left, which keeps a neighbour's index inside the
        // grid and off the far end of the next row.
        if (column == 0 || column == columns - 1 || row == 0 || row == rows - 1) continue;
        for (const MoveDirection direction : straightDirections) {
            const int neighbour = index + strideOf(direction);
            if ((shut[index] & bitFor(direction)) || neighbour == startIndex ||
                arrival[neighbour] != MoveDirection::none)
                continue;
            arrival[neighbour] = direction;
            reached.push_back(neighbour);
        }
    }
}

std::optional<Vec2> WalkMap::nearest(const Goal& goal) const {
    // Breadth-first order makes the first match one with the fewest steps. The start is tested
    // first.
    for (const int index : reached)
        if (goal(pointAt(index))) return pointAt(index);
    return std::nullopt;
}

std::vector<WalkMap::Leg> WalkMap::wayTo(Vec2 point) const {
    std::vector<Leg> legs;
    // Goes backwards, so the first point met in a stretch is its far end. For right, right, down
    // it notes down, then right, and the reversal restores the order. The start itself gives no
    // legs.
    for (int index = indexOf(point); index != startIndex; index -= strideOf(arrival[index]))
        if (legs.empty() || legs.back().direction != arrival[index]) legs.push_back({arrival[index], pointAt(index)});
    std::reverse(legs.begin(), legs.end());
    return legs;
}

int WalkMap::indexOf(Vec2 point) const {
    const Vec2 steps = (point - corner) / grain.spacing;
    return static_cast<int>(std::lround(steps.y) * columns + std::lround(steps.x));
}

Vec2 WalkMap::pointAt(int index) const {
    const int row = index / columns;
    return corner + Vec2{static_cast<float>(index % columns), static_cast<float>(row)} * grain.spacing;
}

int WalkMap::strideOf(MoveDirection direction) const {
    const Vec2 heading = vectorOf(direction);
    // With 50 columns, a step along x changes the index by 1 and a step along y by 50.
    return static_cast<int>(heading.y) * columns + static_cast<int>(heading.x);
}
