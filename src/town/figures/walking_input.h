// Which ways the player is asking the courier to walk. The keyboard goes before the on-screen pad, and that before a
// game pad.
#pragma once

#include "town/figures/directions.h"

#include <optional>
#include <vector>

class WalkingInput {
public:
    // Once a frame.
    DirectionSet read();

    // On Windows the direction key pressed last wins over all others.
    std::optional<MoveDirection> overridingKey() const;
    void forgetKeys() { kbpriority.clear(); }

private:
    DirectionSet readKeyboard();

    std::vector<MoveDirection> kbpriority; // the newest first
};
