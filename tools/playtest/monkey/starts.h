// The points of the game at which a bout can begin, and the bot's way to each from wherever it is.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

class Bot;
class Random;

struct Start {
    std::string_view name;
    // False when this game can't get there, as to a level-up without the money. It may play on before it knows.
    std::function<bool(Bot&, Random&)> reach;
};

const std::vector<Start>& allStarts();
