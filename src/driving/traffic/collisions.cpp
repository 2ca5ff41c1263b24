/*
 * Answers each hit on the courier's car during a drive: the obstacle reacts first, then the costs
 * are charged unless the turbo is on, then the rumble and the rewards follow. The loss of speed is
 * a routine spread over frames, which locks input while it runs.
 */
#include "driving/traffic/collisions.h"

#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "driving/drive/drive.h"
#include "driving/traffic/drive_obstacle.h"
#include "driving/turbo/turbo.h"
#include "interface/input/rumble.h"

#include <algorithm>

namespace {

// By how hard the hit is.
constexpr std::array speedKept{0.85F, 0.725F, 0.6F};

// As a share of a drive tick's maintenance.
float repairShare(float hitTier) {
    // With a maintenance drain of 2, a hit of tier 2 adds 1.3; tiers other than 1 to 3 take the
    // lowest share.
    return hitTier == 1 ? 0.5F : hitTier == 2 ? 0.65F : hitTier == 3 ? 0.8F : 0.35F;
}

} // namespace

// A routine stopped halfway never clears its own flag, so it is cleared here; otherwise no later
// hit would slow the car.
void Collisions::reset() {
    stopAllRoutines();
    driveperfectscore = true;
    speedreductionactive = false;
    driveobstaclethisround = 0;
}

void Collisions::DriveImpact(Object& source) {
    auto* obstacle = source.get<DriveObstacle>();
    if (!drive().drivesectionactive || !obstacle) return;

    obstacle->Impact(true);
    if (!turbo().driveboostactive) {
        // A second hit during a slowdown still costs repairs, but doesn't start another routine to
        // pull at the same speed.
        if (!speedreductionactive) startRoutine(DriveImpactSlow(obstacle->CollisionImpact));
        game().activeOrder()->CarMaintCosts += drive().profile.carmaindrain * repairShare(obstacle->MainHitTier);
        driveperfectscore = false;
    }
    rumble().TryRumble(obstacle->ImpactSize, obstacle->ImpactLength);
    countHit();
}

void Collisions::countHit() {
    rewards().grantAt(++save().DriveObstacle, {{50, "Crash1"}, {150, "Crash2"}, {300, "Crash3"}, {500, "Crash4"}});
    rewards().grantAt(++driveobstaclethisround, {{25, "CrashRound1"}, {50, "CrashRound2"}, {100, "CrashRound3"}});
}

Routine Collisions::DriveImpactSlow(CollisionSpeedRection impactx) {
    speedreductionactive = values.IgnoreInput = true;
    float& speed = drive().drivecurrentspeed;
    // A medium hit at 80 aims for 58, but never for less than the car's minimum speed.
    const float target = std::max(speed * speedKept[static_cast<int>(impactx)], drive().profile.driveminspeed);
    while (target < speed) {
        speed -= frameTick * drive().profile.caraccel * 0.5F;
        co_await endOfFrame();
        // The turbo ends the slowdown early, and the speed lost so far stays lost.
        if (turbo().driveboostactive) break;
    }
    speedreductionactive = false;
    // Once the arrival has begun the lock is the arrival's: without it the courier could walk off in the dark.
    if (drive().drivesectionactive) values.IgnoreInput = false;
}
