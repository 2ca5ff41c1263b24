// Something the game cannot start without is missing or damaged. Its message is one line for the player.
#pragma once

#include <stdexcept>

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
