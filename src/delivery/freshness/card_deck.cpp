/*
 * Builds the shuffled deck from each dish's number of copies, and works out the turns an upgrade
 * level allows.
 */
#include "delivery/freshness/card_deck.h"

#include "core/util/shuffle.h"

#include <algorithm>

namespace {

constexpr int baseTurns = 3;
constexpr int levelsPerTurn = 2;

} // namespace

std::vector<int> shuffledDeck(Random& random) {
    std::vector<int> deck;
    for (int value = 0; value <= bestCardValue; ++value) deck.insert(deck.end(), cardDishes[value].copies, value);
    Shuffle(deck, random);
    return deck;
}

// Level 3 gives 3 + 1 = 4 turns; from level 4 on it stays at 5.
int cardTurns(int upgradeLevel) {
    return std::clamp(baseTurns + upgradeLevel / levelsPerTurn, baseTurns, mostCardTurns);
}
