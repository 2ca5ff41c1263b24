// The rules of the card game: the dishes on the cards, the deck, and how many cards may be turned.
#pragma once

#include <array>
#include <string_view>
#include <vector>

class Random;

struct CardDish {
    std::string_view sprite;
    float freshness;
    int copies;
};

// By the value of a card.
inline constexpr std::array<CardDish, 7> cardDishes{{
    {"fghamburger", 0.15F, 2},
    {"fgdrink", 0.20F, 2},
    {"fgpretzel", 0.25F, 3},
    {"fgpizza", 0.30F, 3},
    {"fgtaco", 0.35F, 2},
    {"fgicecream", 0.45F, 2},
    {"fgdonut", 0.60F, 1},
}};
inline constexpr int bestCardValue = cardDishes.size() - 1;
inline constexpr int mostCardTurns = 5;

std::vector<int> shuffledDeck(Random& random);
int cardTurns(int upgradeLevel);
