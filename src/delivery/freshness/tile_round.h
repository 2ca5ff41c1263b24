// One round of the picture tiles: a picture of five by five pieces with some of them missing, and six keys that offer
// the missing pieces among pieces that are still there.
#pragma once

#include "delivery/games/picks.h"

#include <string>
#include <vector>

class Random;

inline constexpr int pieceCount = 25;

struct TileRound {
    std::string pufgcurrentpuzzle;
    // Pieces count from 0, row by row. One that is found leaves this list.
    std::vector<int> PUGFMissing;
    std::vector<int> PUFGKeyToPiece;
    std::array<bool, pickCount> PUFGPressRecord{};

    bool isMissing(int piece) const;
    bool isComplete() const { return PUGFMissing.empty(); }
    std::string spriteOf(int piece) const;
};

TileRound drawTileRound(std::string picture, int piecesToHide, Random& random);
