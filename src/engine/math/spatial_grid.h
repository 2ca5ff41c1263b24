// Finds the things near a rectangle without looking at the rest. The plane is cut into square cells, and each thing is
// listed in every cell that its bounds touch. Cells come in blocks, so that neighbours lie together in memory, and
// only blocks that hold something exist. A thing is a small value that tells itself from the others with ==.
#pragma once

#include "engine/math/rect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class Thing>
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize) : cellsPerUnit(1 / cellSize) {}

    void insert(const Thing& thing, const Rect& bounds) {
        const Span span = spanOf(bounds);
        forEachCell(span, [&](int x, int y) {
            Block& block = blocks[keyOf(x, y)];
            block.cells[placeOf(x, y)].push_back({thing, bounds, span.left, span.bottom});
            ++block.entries;
        });
    }

    // The bounds are those it was inserted with.
    void remove(const Thing& thing, const Rect& bounds) {
        forEachCell(spanOf(bounds), [&](int x, int y) {
            Block& block = blocks.at(keyOf(x, y));
            block.entries -=
                std::erase_if(block.cells[placeOf(x, y)], [&](const Entry& entry) { return entry.thing == thing; });
            if (block.entries == 0) blocks.erase(keyOf(x, y));
        });
    }

    void move(const Thing& thing, const Rect& from, const Rect& to) {
        if (spanOf(from) != spanOf(to)) {
            remove(thing, from);
            return insert(thing, to);
        }
        forEachCell(spanOf(to), [&](int x, int y) {
            for (Entry& entry : blocks.at(keyOf(x, y)).cells[placeOf(x, y)])
                if (entry.thing == thing) entry.bounds = to;
        });
    }

    // Visits, once each, the things whose bounds overlap the area, with those bounds.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        const Span span = spanOf(area);
        forEachCell(span, [&](int x, int y) {
            const auto block = blocks.find(keyOf(x, y));
            if (block == blocks.end()) return;
            for (const Entry& entry : block->second.cells[placeOf(x, y)])
                if (entry.bounds.overlaps(area) && x == std::max(entry.left, span.left) &&
                    y == std::max(entry.bottom, span.bottom))
                    visit(entry.thing, entry.bounds);
        });
    }

private:
    struct Span {
        int left, bottom, right, top;

        bool operator==(const Span&) const = default;
    };

    struct Entry {
        Thing thing;
        Rect bounds;      // kept here so that a search needn't fetch the things that it passes over
        int left, bottom; // its first cell
    };

    static constexpr std::uint32_t blockSide = 8;

    struct Block {
        std::array<std::vector<Entry>, blockSide * blockSide> cells;
        std::size_t entries = 0;
    };

    // Which block a cell is in, and where in it. Unsigned, so that both hold on either side of zero.
    static std::uint64_t keyOf(std::uint32_t x, std::uint32_t y) {
        return std::uint64_t{x / blockSide} << 32 | y / blockSide;
    }
    static std::size_t placeOf(std::uint32_t x, std::uint32_t y) { return y % blockSide * blockSide + x % blockSide; }

    template <class Visit>
    static void forEachCell(const Span& span, Visit visit) {
        for (int y = span.bottom; y <= span.top; ++y)
            for (int x = span.left; x <= span.right; ++x) visit(x, y);
    }

    int cellOf(float coordinate) const { return static_cast<int>(std::floor(coordinate * cellsPerUnit)); }
    Span spanOf(const Rect& r) const { return {cellOf(r.min.x), cellOf(r.min.y), cellOf(r.max.x), cellOf(r.max.y)}; }

    float cellsPerUnit;
    std::unordered_map<std::uint64_t, Block> blocks;
};
