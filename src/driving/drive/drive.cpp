/*
 * Runs the drive as one routine, DriveCor, from the help page to the arrival. StartToDrive
 * prepares the car, the scenery and the profile, and must have set the profile before the routine
 * starts. Then each unpaused frame reads the input and moves the car, while a slower drive tick
 * adds to the distance and updates the order. The car's place on the screen doesn't decide the
 * end; currentdistance reaching distancemax does. Afterwards DriveTransfers takes over.
 */
#include "driving/drive/drive.h"

#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/dashboard.h"
#include "driving/drive/drive_pause.h"
#include "driving/drive/drive_transfers.h"
#include "driving/drive/driver.h"
#include "driving/drive/roadside_scenery.h"
#include "driving/traffic/collisions.h"
#include "driving/traffic/traffic.h"
#include "driving/turbo/turbo.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "interface/input/controls.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"

#include <fmt/core.h>

namespace {

void logChange(std::string_view before, float from, std::string_view after, float to) {

    DevelopmentLog(fmt::format("{}{}", before, from), LogLevel::System);
    DevelopmentLog(fmt::format("{}{}", after, to), LogLevel::System);
}

// So that a road driven again and again doesn't open on the same stretch each time.
void openRoadsideAnywhere() {
    for (RoadsideScenery* roadside : areas().ActiveInterior->object().collectEvenInactive<RoadsideScenery>())
        roadside->openAt(chance().range(0.0F, roadside->length()));
}

void withdrawStackedOffers() {
    // Orders stay closed from here until the run is over and closeRun opens them again.
    game().stackedorderpresent = game().ForceOrderScreen = game().CanOpenOrders = false;
    game().StackedOrdersOfferRemain = 0;
    showOfferMark(false);
}

} // namespace

bool driveIsPaused() {
    // Two separate causes: resuming from the pause page clears the first and leaves a disconnect
    // pause standing.
    return game().drivesectionpause || game().disconnectpause;
}

void Drive::configure(Fields& fields) {
    fields.require("MainWorldCar", MainWorldCar);
    fields.require("MainCarCamera", MainCarCamera);
}

void Drive::start() {
    reset();
}

void Drive::reset() {
    // Comes first, so that a drive under way can't go on with the values cleared below.
    stopAllRoutines();
    drivesectionactive = false;
    drivecurrentspeed = drivingprogress = 0;
    MainCarCamera->setEnabled(false);
    MainWorldCar->object().setActive(false);
}

void Drive::StartToDrive() {
    music().StopMusic();
    // The results turn this count into a rating penalty, so one left from before must not carry
    // over.
    game().DHPerfectPick = 0;
    collisions().reset();
    withdrawStackedOffers();
    placeCar();
    openRoadsideAnywhere();
    pages().ChangeButtonVisible("DriveControl", "openmenu", true);

    profile = DriveProfile::of(*game().OrderActiveCar(), save());
    logChange("first heat drain: ", DriveProfile::baseHeatDrain, "new heat drain: ", profile.carheatdrain);
    turbo().readyForDrive();
    startRoutine(DriveCor());
}

void Drive::placeCar() {
    CarWorldChar& car = *MainWorldCar;
    car.DoAnimate = true;
    // Drops any automatic roll still left, which would otherwise add to the driven movement.
    car.ClearAutoMove();
    // Set before UpdateSpriteDirection, which shows a frame straight away.
    car.CharId = game().OrderActiveCar()->CarId;
    car.UpdateSpriteDirection(MoveDirection::right);
    car.object().setPosition(areas().markerPosition("entrance"));
}

Routine Drive::DriveCor() {
    feature<DrivePause>().openHelp();
    drivingprogress = 0;
    drivesectionactive = true;
    dashboard().showGauges();
    while (game().AreaWarpInProgress) co_await endOfFrame();

    // Starts halfway between the limits: 20 and 60 give 40.
    drivecurrentspeed = (profile.driveminspeed + profile.drivemaxspeed) * 0.5F;
    traffic().findLanes();
    co_await feature<DrivePause>().waitForHelp();
    setOff();

    Driver driver;
    // The wait stands in the loop's step, so the continue for a pause still gives up the frame. A
    // paused frame takes nothing off cdtick.
    for (float cdtick = frameTicksPerDriveTick;; co_await endOfFrame()) {
        if (driveIsPaused()) continue;
        cdtick -= frameTick;
        if (cdtick <= 0) {
            cdtick = frameTicksPerDriveTick;
            // On arrival the loop ends before input and movement, so the last frame doesn't push
            // the car on.
            if (driveTickArrives()) break;
        }
        takeInput(driver);
        moveCar();
    }

    drivesectionactive = false;
    // The watcher goes before the arrival begins, so that the pause page can't open during it.
    feature<DrivePause>().stopWatching();
    co_await feature<DriveTransfers>().arrive();
}

void Drive::setOff() {
    soundEngineIdle();
    music().PlayMusic(Track::Drive);
    feature<DrivePause>().startWatching();
    dashboard().showControls();
    touchPad().ShowGamePad();
    const DeliverOrder& order = *game().activeOrder();
    // Fixed once for the whole drive; later ticks change the order but not this goal.
    distancemax = distanceToDrive(order, save());
    logChange("orginal distance: ", order.DistanceRemain, "new distance: ", distancemax);
    currentdistance = 0;
}

bool Drive::driveTickArrives() {
    DeliverOrder& order = *game().activeOrder();
    // The tick both changes the order and returns the distance covered at this speed.
    currentdistance += applyDriveTick(order, profile, drivecurrentspeed);
    // May end slightly above 1: with a goal of 10, going from 9.6 to 10.1 gives 1.01. The pause
    // check reads this value too.
    drivingprogress = currentdistance / distancemax;
    dashboard().showProgress(order.HeatLevel / 100, drivingprogress);
    if (inDevelopment()) {
        DebugLog(fmt::format("drive remain: {}, max: {}, multi: {}", currentdistance, distancemax,
                             paceAt(drivecurrentspeed)),
                 LogLevel::Prices);
        // In development, holding F11 ends the drive on this tick.
        if (engine().input().isHeld(Key::F11)) currentdistance = distancemax + 1;
    }
    return currentdistance >= distancemax;
}

void Drive::takeInput(Driver& driver) {
    // During a boost the wheel, the pedals, the boost button and the wave countdown all rest.
    if (turbo().driveboostactive) return driver.releaseWheel();
    driver.steer(profile, drivecurrentspeed);
    // The input lock is tested here for the pedals alone; the countdown to the next wave runs on
    // under it.
    if (!values.IgnoreInput) drivecurrentspeed = driver.workPedals(profile, drivecurrentspeed);
    if (controls().wasPressed(Action::LeftButton)) turbo().DrivePressBoost();
    traffic().countDownToWave();
}

void Drive::moveCar() {
    // Runs during a boost as well, at whatever speed stands in drivecurrentspeed.
    MainWorldCar->MoveForward(strideAt(frameTick * drivecurrentspeed), false);
    MainWorldCar->turnWheelsFor(drivecurrentspeed);
    dashboard().showSpeed(drivecurrentspeed, profile.drivemaxspeed);
}
