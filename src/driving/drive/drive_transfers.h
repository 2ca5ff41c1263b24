// The two faded moves around a drive: from the parked car onto the road, and from the road to the kerb of the
// customer's neighbourhood.
#pragma once

#include "core/feature.h"

class DriveTransfers : public Feature {
public:
    void driveOff() { startRoutine(WarpToDrive()); }
    Routine arrive();

    void reset() override { stopAllRoutines(); }

private:
    Routine WarpToDrive();
};
