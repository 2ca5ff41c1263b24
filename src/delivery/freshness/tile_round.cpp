/*
 * Deals the rounds of the tile puzzle and answers which pieces are missing and which sprite
 * belongs to a piece.
 */
#include "delivery/freshness/tile_round.h"

#include "core/util/lists.h"
#include "core/util/shuffle.h"
#include "engine/platform/random.h"

#include <numeric>

bool TileRound::isMissing(int piece) const {
    return contains(PUGFMissing, piece);
}

std::string TileRound::spriteOf(int piece) const {
    // Pieces count from 0 but their sprites from 1, so piece 0 is "Puzzle_1".
    return pufgcurrentpuzzle + "/Puzzle_" + std::to_string(piece + 1);
}

TileRound drawTileRound(std::string picture, int piecesToHide, Random& random) {
    std::array<int, pieceCount> pieces{};
    std::iota(pieces.begin(), pieces.end(), 0);
    Shuffle(pieces, random);

    // Both lists are cut from the front of one shuffled order, so the missing pieces are among the
    // keys and no piece is offered twice. This needs piecesToHide to be at most pickCount. If the
    // order begins 7, 12, 3, 20, 0, 9 and two are hidden, 7 and 12 are missing.
    TileRound round{.pufgcurrentpuzzle = std::move(picture),
                    .PUGFMissing = {pieces.begin(), pieces.begin() + piecesToHide},
                    .PUFGKeyToPiece = {pieces.begin(), pieces.begin() + pickCount}};
    // Without this second shuffle the right answers would sit on the first keys.
    Shuffle(round.PUFGKeyToPiece, random);
    return round;
}
