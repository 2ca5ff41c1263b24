// What the town holds, as far as a save record refers to it.
#pragma once

#include "core/records/house_custum.h"

struct TownIds {
    struct Piece {
        std::string id;
        HouseItemType kind = HouseItemType::none;
    };

    // Every plot, the courier's own and the six that stand for its rooms among them.
    std::vector<std::string> plots;
    // Everything that can stand on a plot. The first five are the wild lots that untouched land starts with.
    std::vector<std::string> plotObjects;
    std::vector<Piece> furniture;
};
