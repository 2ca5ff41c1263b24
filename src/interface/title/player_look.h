// Which courier the player chose, and whether they are carrying the food bag.
#pragma once

#include "core/feature.h"
#include "engine/scene/signal.h"

class PlayerLook : public Feature {
public:
    // With the id of the walk table that the courier has from now on.
    Signal<const std::string&> changed;

    // Each is 0 or 1: the boy or the girl, without or with the bag.
    void SetMCType(int charid, int charstatus);
    void setCarryingBag(bool carrying);
    bool isCarryingBag() const { return MCCharStatus == 1; }

private:
    int MCCharStatus = 0;
};

inline PlayerLook& playerLook() {
    return feature<PlayerLook>();
}
