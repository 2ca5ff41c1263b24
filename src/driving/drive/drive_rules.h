// The arithmetic of a drive: what a car's grades come to on the road, what each drive tick costs and covers, and how
// the speed is shown.
#pragma once

#include <string>

struct DeliverOrder;
struct DriveCar;
struct miscinfo;

// The drive counts in sixtieths of a second, whatever the time scale; its slow step, the drive tick, comes every 300.
inline constexpr float frameTick = 1;
inline constexpr float frameTicksPerDriveTick = 300;

struct DriveProfile {
    float driveminspeed = 0;
    float drivemaxspeed = 0;
    float carfueldrain = 0.01F;
    float carresponse = 1;
    float caraccel = 1;
    float carmaindrain = 1;
    float carstyle = 1;
    float carheatdrain = 1;
    int driveboostmax = 0;

    static constexpr float baseHeatDrain = 3.6F;

    static DriveProfile of(const DriveCar& car, const miscinfo& record);
};

// The order's distance, shortened by the GPS upgrades.
float distanceToDrive(const DeliverOrder& order, const miscinfo& record);
// How much more than usual a drive tick covers at that speed.
float paceAt(float speed);
// Charges the order for one drive tick, and returns the distance covered.
float applyDriveTick(DeliverOrder& order, const DriveProfile& profile, float speed);

// A frame's way forward at that speed, in hundreds of units.
constexpr float strideAt(float speed) {
    return speed / 2000;
}
// Frame ticks to add to each picture of the wheels: they turn slower at low speeds and faster at high ones.
float wheelLagAt(float speed);
std::string needleSprite(float speed, float drivemaxspeed);
