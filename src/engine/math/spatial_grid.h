// Finds the things near a rectangle without looking at the rest. The plane is cut into square cells, and each thing is
// listed in every cell that its bounds touch. Only cells that hold something take memory.
#pragma once

#include "engine/math/rect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class Thing>
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize) : cellsPerUnit(1 / cellSize) {}

    void insert(const Thing* thing, const Rect& bounds) {
        const Span span = spanOf(bounds);
        forEachCell(span, [&](int x, int y) { cells[keyOf(x, y)].push_back({thing, bounds, span.left, span.bottom}); });
    }

    // The bounds are those it was inserted with.
    void remove(const Thing* thing, const Rect& bounds) {
        forEachCell(spanOf(bounds), [&](int x, int y) {
            const auto cell = cells.find(keyOf(x, y));
            std::erase_if(cell->second, [&](const Entry& entry) { return entry.thing == thing; });
            if (cell->second.empty()) cells.erase(cell);
        });
    }

    void move(const Thing* thing, const Rect& from, const Rect& to) {
        if (spanOf(from) != spanOf(to)) {
            remove(thing, from);
            return insert(thing, to);
        }
        forEachCell(spanOf(to), [&](int x, int y) {
            for (Entry& entry : cells.at(keyOf(x, y)))
                if (entry.thing == thing) entry.bounds = to;
        });
    }

    // Visits, once each, the things whose bounds overlap the area.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        const Span span = spanOf(area);
        forEachCell(span, [&](int x, int y) {
            const auto cell = cells.find(keyOf(x, y));
            if (cell == cells.end()) return;
            for (const Entry& entry : cell->second)
                if (entry.bounds.overlaps(area) && x == std::max(entry.left, span.left) &&
                    y == std::max(entry.bottom, span.bottom))
                    visit(*entry.thing);
        });
    }

private:
    struct Span {
        int left, bottom, right, top;

        bool operator==(const Span&) const = default;
    };

    struct Entry {
        const Thing* thing;
        Rect bounds;      // kept here so that a search needn't fetch the things that it passes over
        int left, bottom; // its first cell
    };

    static std::uint64_t keyOf(int x, int y) {
        return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    }

    template <class Visit>
    static void forEachCell(const Span& span, Visit visit) {
        for (int y = span.bottom; y <= span.top; ++y)
            for (int x = span.left; x <= span.right; ++x) visit(x, y);
    }

    int cellOf(float coordinate) const { return static_cast<int>(std::floor(coordinate * cellsPerUnit)); }
    Span spanOf(const Rect& r) const { return {cellOf(r.min.x), cellOf(r.min.y), cellOf(r.max.x), cellOf(r.max.y)}; }

    float cellsPerUnit;
    std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
};
