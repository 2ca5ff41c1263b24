// Collecting an order at a restaurant's counter. It starts one of the three freshness games, drawn at random; for a
// stacked order it first offers to skip the game and take over the first order's freshness.
#pragma once

#include "core/feature.h"

class FreshnessGame;

class FoodPickup : public Feature {
public:
    void begin() { startRoutine(FreshSkipCor()); }
    // The game under way, from its intro until the courier walks again; else null.
    FreshnessGame* gameInPlay() const;

    void reset() override { stopAllRoutines(); }

private:
    Routine FreshSkipCor();
    Routine offerSkip();
    void startAnyGame();

    Handle<FreshnessGame> latestGame;
};

inline FoodPickup& foodPickup() {
    return feature<FoodPickup>();
}
