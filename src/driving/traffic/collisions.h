// What it costs the courier to hit something: speed, repairs and the perfect drive. The turbo shrugs all three off.
#pragma once

#include "core/feature.h"
#include "core/util/named_enum.h"

// How hard a hit on an obstacle is. Of two obstacles that collide, the harder one drives on.
NAMED_ENUM(CollisionSpeedRection, low, medium, high)

class Collisions : public Feature {
public:
    bool driveperfectscore = true;

    // The courier's car has met that object.
    void DriveImpact(Object& source);

    void reset() override;

private:
    Routine DriveImpactSlow(CollisionSpeedRection impactx);
    void countHit();

    bool speedreductionactive = false;
    int driveobstaclethisround = 0;
};

inline Collisions& collisions() {
    return feature<Collisions>();
}
