// The rules of the prep game: what lies on the table in a round, and how long the player has.
#pragma once

#include <array>
#include <string_view>
#include <vector>

class Random;

// Each is the name of a sprite and, after "prep", the key of its text.
inline constexpr std::array<std::string_view, 27> prepitems{
    "coins",     "deliverybag",  "keys",    "letter1",    "mobilephone", "shoes",    "socks",
    "tire",      "wallet",       "carjack", "gascan",     "powerbank",   "proofofi", "sunglasses",
    "sunscreen", "waterbottle",  "clock2",  "creditcard", "dber",        "muffler",  "purse",
    "skillet",   "smilesticker", "letter2", "shocks",     "clock1",      "engine"};
// Only the first so many are ever asked for.
inline constexpr int wantedItemCount = 16;

struct PrepRound {
    // The pick that shows the item to find, and that item's place in `prepitems`.
    int prepwidgettarget = 0;
    int prepspritetarget = 0;
    // What each widget shows. Decoys may repeat, but are never the item to find.
    std::vector<std::string_view> items;

    std::string_view wanted() const { return prepitems[prepspritetarget]; }
};

PrepRound drawPrepRound(int widgetCount, Random& random);
// Seconds for all three rounds together.
float prepTimeLimit(int upgradeLevel);
