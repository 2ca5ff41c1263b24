// Shakes the pad in use, if the player allows it. One vibration runs at a time.
#pragma once

#include "core/feature.h"

class Rumble : public Feature {
public:
    // Intensity from 0 to 1. Does nothing while another is running or the setting is off.
    void TryRumble(float intensity, float duration);

private:
    Routine BegingRumble(float intensity, float duration);
};

inline Rumble& rumble() {
    return feature<Rumble>();
}
