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
        forEachCell(span, [&](int x, int y) { cells[keyOf(x, y)].push_back({thing, span.left, span.bottom}); });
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
        if (spanOf(from) == spanOf(to)) return;
        remove(thing, from);
        insert(thing, to);
    }

    // Visits, once each, the things that share a cell with the area.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        const Span span = spanOf(area);
        forEachCell(span, [&](int x, int y) {
            const auto cell = cells.find(keyOf(x, y));
            if (cell == cells.end()) return;
            for (const Entry& entry : cell->second)
                if (x == std::max(entry.left, span.left) && y == std::max(entry.bottom, span.bottom))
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
