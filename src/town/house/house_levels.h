// The house grows twice. Once its debt is paid, the next step outside brings a bigger house, a bigger debt and the
// mentor to explain both. The doors follow the new level from the next area move on.
#pragma once

#include "core/feature.h"

class HouseLevels : public Feature {
public:
    // On arriving in the home neighbourhood.
    void beginLevelUpIfDue();
    // When a game begins. A level is saved before its scene ends, so a game that was quit in between lacks the reward.
    void grantMissingRewards() const;

    Routine UpgradeHouse1() { return growTo(1); }
    Routine UpgradeHouse2() { return growTo(2); }

    void reset() override { stopAllRoutines(); }

private:
    Routine growTo(int level);
};

inline HouseLevels& houseLevels() {
    return feature<HouseLevels>();
}
