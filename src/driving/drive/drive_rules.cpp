/*
 * Turns a car's grades and the record's upgrades and pill into the numbers of one drive, then
 * works out what each drive tick costs and covers. DriveProfile::of fills the profile that
 * applyDriveTick charges to the order; nothing here keeps state between calls.
 */
#include "driving/drive/drive_rules.h"

#include "core/records/deliver_order.h"
#include "core/save/miscinfo.h"

#include <fmt/core.h>

#include <algorithm>

// A cruising speed of 60 gives a range of 40 to 70, or to 73.5 with the speed pill. Five heat
// upgrades bring the heat drain from 3.6 down to 3.06.
DriveProfile DriveProfile::of(const DriveCar& car, const miscinfo& record) {
    const float cruisingSpeed = GetCarMaxSpeed(car.MaxSpeed());
    return {.driveminspeed = cruisingSpeed - 20,
            .drivemaxspeed = (cruisingSpeed + 10) * (record.CurrentPill == pillactive::speed ? 1.05F : 1),
            .carfueldrain = GetCarFuelMulti(car.FuelMulti()),
            .carresponse = GetCarResponse(car.Responsive()),
            .caraccel = GetCarAccel(car.Accelerate()),
            .carmaindrain = GetCarMainDrain(car.MainDrain()),
            .carstyle = GetCarStyle(car.Style()),
            .carheatdrain = baseHeatDrain * (1 + static_cast<float>(record.UpBagHeat) * -0.03F),
            .driveboostmax = GetCarBoostDelay(car.Boost())};
}

float distanceToDrive(const DeliverOrder& order, const miscinfo& record) {
    return order.DistanceRemain * (1 - 0.03F * static_cast<float>(record.UpGPS));
}

float paceAt(float speed) {
    return std::clamp(speed / 50, 0.75F, 2.0F);
}

// The three costs are the same at any speed, so a faster tick costs less for its distance: at 75
// the pace is 1.5, which covers 7.5.
float applyDriveTick(DeliverOrder& order, const DriveProfile& profile, float speed) {
    order.HeatLevel -= profile.carheatdrain;
    order.CarFuelCosts += profile.carfueldrain;
    order.CarMaintCosts += profile.carmaindrain;
    order.MilesDriven += 0.5F * paceAt(speed);
    return 5 * paceAt(speed);
}

float wheelLagAt(float speed) {
    float lag = 2;
    for (const float band : {30.0F, 45.0F, 60.0F, 75.0F})
        if (speed >= band) --lag;
    return lag;
}

// The dial ends at one and a half times the maximum: 50 with a maximum of 60 is 50/90 of 42, which
// gives picture 24.
std::string needleSprite(float speed, float drivemaxspeed) {
    constexpr int lastPosition = 42;
    const int position = static_cast<int>(speed / (drivemaxspeed * 1.5F) * lastPosition) + 1;
    return fmt::format("speedarrows/Needle00{:02}", std::clamp(position, 2, lastPosition));
}
