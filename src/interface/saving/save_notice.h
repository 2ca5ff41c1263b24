// Tells the player for a moment, on the top panel, that the game was saved or that it could not be.
#pragma once

#include "core/feature.h"

class SaveNotice : public Feature {
private:
    void create() override;
    void start() override;
    void announce(bool written);
    Routine ShowSaveText();

    bool savetextshow = false;
};
