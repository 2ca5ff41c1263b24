// The ground types, and how a block of their characters becomes the layers of a tile map: a variant for each cell, and
// on top of it the edges of any higher-ranking neighbours.
#pragma once

#include "bake/scenes/cells.h"

#include <map>

namespace bake {

struct GroundType {
    struct Variant {
        DataNode sprite;
        double weight = 1;
    };

    DataNode source;
    std::vector<Variant> variants;
    std::vector<std::vector<DataNode>> pattern;
    double rank = 0;
    bool solid = false;
};

class Grounds {
public:
    void define(const DataNode& source);
    // The fields of a TileMap for an object's `ground`.
    DataNode tileMap(const DataNode& ground) const;

    const GroundType& typeNamed(const DataNode& name) const;

private:
    std::map<std::string, GroundType> types;
};

} // namespace bake
