// Turns keys and pad buttons into the calls that the buttons on the screen make. One pass runs every frame through the
// sections in sections.h, in a fixed order, and that order is all the precedence there is between pages and modes.
#pragma once

#include "core/feature.h"

class Dispatcher : public Feature {
public:
    static constexpr int chatDelayPasses = 60;

private:
    void update() override;
    void ControlProcess();

    // Passes until Confirm may open a chat again.
    int openchatboxdelay = chatDelayPasses;
};
