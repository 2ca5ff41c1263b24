/*
 * Keeps a block of characters as lines, as wide as the longest of them, and derives repeatable
 * draws from a cell's position.
 */
#include "bake/scenes/cells.h"

#include "bake/content_error.h"
#include "bake/data/nodes.h"
#include "bake/source_files.h"

#include <fmt/core.h>

namespace bake {

// Row 0 is taken to stand on the line below the key, which is how rejectCharacterAt() finds the
// line to blame.
CharacterGrid::CharacterGrid(const DataNode& rows)
    : lines(linesOf(textOf(rows))), file(rows.file), firstLine(rows.line + 1) {
    for (const std::string& line : lines) width = std::max(width, static_cast<int>(line.size()));
    if (width == 0) fail(rows, "there are no rows");
}

std::vector<Cell> CharacterGrid::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < width; ++column) all.push_back({column, row});
    return all;
}

char CharacterGrid::at(Cell cell) const {
    const std::string& line = lines[cell.row];
    return cell.column < static_cast<int>(line.size()) ? line[cell.column] : ' ';
}

void CharacterGrid::rejectCharacterAt(Cell cell) const {
    throw ContentError(file, firstLine + cell.row, fmt::format("the legend has no '{}'", at(cell)));
}

double drawAt(Cell cell, int seed, Draw purpose) {
    std::uint64_t hash = 0;
    for (const int part : {cell.column, cell.row, seed, static_cast<int>(purpose), 0}) {
        // Without the 1, cell 0, 0 with seed 0 would keep a hash of 0 for the first purpose.
        hash = (hash + static_cast<std::uint32_t>(part) + 1) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    // The upper 32 bits are at most 2^32 - 1, so the quotient stays below 1.
    return static_cast<double>(hash >> 32) / 0x1p32;
}

} // namespace bake
