/*
 * Answers questions from the grid, which narrows them to nearby boxes, and drops those on other
 * layers. A cast searches the rectangle around its line and keeps the box touched earliest.
 */
#include "engine/physics/physics.h"

#include <optional>

namespace {

// How far along the line, from 0 to 1, it first touches the box.
std::optional<float> firstTouch(Vec2 from, Vec2 to, const Rect& box) {
    float enter = 0;
    float leave = 1;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        const float length = to.*axis - from.*axis;
        // The line stands still on this axis. The grid passes on only boxes that overlap the
        // line's rectangle, so here it already lies within the box.
        if (length == 0) continue;
        const float low = (box.min.*axis - from.*axis) / length;
        const float high = (box.max.*axis - from.*axis) / length;
        // The line is in the box only while it is within it on both axes. Going from 0 to 10 past
        // a box from 4 to 6, it enters at 0.4 and leaves at 0.6.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

Object* Physics::lineCast(Vec2 from, Vec2 to, LayerMask layers) const {
    const Rect reach = Rect::between(from, to);
    const Solid* nearest = nullptr;
    float nearestTouch = 0;
    grid.forEachNear(reach, [&](const Solid& solid, const Rect& box) {
        if (!(solid.mask & layers)) return;
        const std::optional<float> touch = firstTouch(from, to, box);
        if (!touch) return;
        // On equal touches the lower serial wins, so the result doesn't hang on the order in which
        // the grid visits.
        if (nearest && std::pair(nearestTouch, nearest->serial) <= std::pair(*touch, solid.serial)) return;
        nearest = &solid;
        nearestTouch = *touch;
    });
    return nearest ? nearest->object : nullptr;
}

std::vector<Rect> Physics::boxesIn(const Rect& area, LayerMask layers) const {
    std::vector<Rect> boxes;
    grid.forEachNear(area, [&](const Solid& solid, const Rect& box) {
        if (solid.mask & layers) boxes.push_back(box);
    });
    return boxes;
}
