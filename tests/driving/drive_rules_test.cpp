/*
 * Checks the driving rules without a scene: the profile made from a car and a record, the distance
 * covered in a tick, and the sprite for the speed needle.
 */
#include "driving/drive/drive_rules.h"

#include "core/records/deliver_order.h"
#include "core/save/miscinfo.h"

#include <gtest/gtest.h>

namespace {

TEST(DriveRules, ThePillRaisesOnlyTheTopSpeedAndTheBagKeepsHeat) {
    miscinfo record;
    record.CurrentPill = pillactive::speed;
    record.UpBagHeat = 10;
    const DriveProfile profile = DriveProfile::of({.CarId = "TS"}, record);
    EXPECT_FLOAT_EQ(profile.driveminspeed, 32);
    EXPECT_FLOAT_EQ(profile.drivemaxspeed, 65.1F);
    EXPECT_FLOAT_EQ(profile.carheatdrain, 2.52F);
}

TEST(DriveRules, SpeedSetsHowManyTicksADistanceTakesWithinLimits) {
    // Ticks needed to cover 80 units. Speeds 20 and 37.5 take equally long, as do 100 and 130,
    // because the step per tick has a lower and an upper limit.
    const std::pair<float, int> ticksBySpeed[] = {{20, 22}, {37.5F, 22}, {50, 16}, {100, 8}, {130, 8}};
    for (const auto& [speed, expected] : ticksBySpeed) {
        DeliverOrder order;
        int ticks = 0;
        for (float covered = 0; covered < 80; ++ticks) covered += applyDriveTick(order, {}, speed);
        EXPECT_EQ(ticks, expected) << speed;
    }
}

TEST(DriveRules, TheNeedleStaysOnItsDial) {
    EXPECT_EQ(needleSprite(0, 50), "speedarrows/Needle0002");
    EXPECT_EQ(needleSprite(20, 50), "speedarrows/Needle0012");
    EXPECT_EQ(needleSprite(200, 50), "speedarrows/Needle0042");
}

} // namespace
