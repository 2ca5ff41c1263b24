// From the title page into the courier's house, for a new game or a saved one. Every feature is reset on the way, so
// nothing of an earlier game is left over.
#pragma once

#include "core/feature.h"

class GameBegin : public Feature {
public:
    // In the first free slot.
    void StartNewGame(std::string nhname);
    // The game in the active slot.
    void BeginGame() { startRoutine(BeginGameCor()); }

private:
    void create() override;
    Routine BeginGameCor();
};
