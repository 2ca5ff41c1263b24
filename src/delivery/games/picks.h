// The six picks of the prep game and the picture tiles, each with a control of its own.
#pragma once

#include "interface/input/action.h"

#include <array>
#include <string_view>

inline constexpr int pickCount = 6;
inline constexpr std::array<Action, pickCount> pickActions{Action::Left,       Action::Confirm,   Action::Cancel,
                                                           Action::LeftButton, Action::TopButton, Action::Right};

// What takes the place of a picture once it is picked.
inline constexpr std::string_view rightPickSprite = "checkgreen";
inline constexpr std::string_view wrongPickSprite = "closexred";

constexpr bool isPick(int number) {
    return number >= 0 && number < pickCount;
}

// Whether its control went down in this frame. On a pad the outer two also answer to the shoulder buttons.
bool pickPressed(int pick);
