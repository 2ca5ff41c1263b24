// What maps and grounds share: a block of characters with a legend, and draws that depend on nothing but the cell, so
// that editing one corner of a map leaves the rest as it was.
#pragma once

#include "engine/scene/data_tree.h"

namespace bake {

constexpr double cellSize = 16;

struct Cell {
    int column = 0;
    int row = 0;
};

class CharacterGrid {
public:
    explicit CharacterGrid(const DataNode& rows);

    int columns() const { return width; }
    int rows() const { return static_cast<int>(lines.size()); }
    // Row by row.
    std::vector<Cell> cells() const;
    // A blank past the end of a short row.
    char at(Cell cell) const;
    [[noreturn]] void rejectCharacterAt(Cell cell) const;

private:
    std::vector<std::string> lines;
    std::string file;
    int firstLine;
    int width = 0;
};

enum class Draw { Variant, Chance, JitterX, JitterY };

// From 0 up to, but never, 1.
double drawAt(Cell cell, int seed, Draw purpose);

} // namespace bake
