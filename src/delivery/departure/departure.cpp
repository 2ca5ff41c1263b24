/*
 * Plays the departure as one routine, started when the prep game signals that it has finished. It
 * sets the scene at home behind a black screen, walks the courier to the car, drives off into a
 * second fade, and moves everything to the plaza before fading back in. Player input is locked
 * from the routine's first step until handBackControl. The helpers share the run's car and the
 * active order, so both must exist by then.
 */
#include "delivery/departure/departure.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "delivery/prep/prep_game.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/drive.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "interface/effects/fades.h"
#include "interface/hud/top_panel.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "interface/title/player_look.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/finds/lesson.h"
#include "town/gps/gps_guide.h"
#include "town/plots/plots.h"
#include "town/view/cameras.h"

namespace {

// Counted in frames, one move each.
constexpr int driveOffMoves = 180;
constexpr int moveThatStartsFade = 90;
// In hundreds of units, as the car counts.
constexpr float driveOffPerTick = 0.02F;

CarWorldChar& car() {
    return *drive().MainWorldCar;
}

Routine getIn() {
    co_await courier().walkTo(areas().markerPosition("CarDepartY"));
    courier().face(MoveDirection::down);
    co_await seconds(0.45);
    // The courier vanishes before the door sounds, as if already inside.
    courier().object().setActive(false);
    sounds().PlayUISound(Sound::CarDoor);
    co_await seconds(0.65);
    sounds().PlayUISound(Sound::CarStarts);
    co_await seconds(1);
}

// Runs after driveOff and before the picture fades back in, so the change of place isn't seen.
void parkAtPlaza() {
    courier().object().setActive(true);
    cameras().use(*cameras().MainCharacterCamera);
    // Needs an active order, whose plazatarget picks the restaurants' plaza.
    const PlazaHolder& plaza = *areas().AllRestPlazas.at(game().activeOrder()->plazatarget);
    areas().SetInteriorActive(plaza.object().name(), false, "entranceleft");

    areas().parkRunCar();
    car().DoAnimate = false;
    car().object().setActive(false);
    showMainButtons(true);
    finds().CreateHiddenItems(false);
}

// The last step of the scene, once the plaza is visible again.
void handBackControl() {
    game().CanOpenMenu = true;
    values.GameState = gamestate::maingame;
    values.IgnoreInput = false;
    touchPad().ShowGamePad();
    game().prepgamerunning = false;
    // When the lesson is due it takes over here, and neither the delivery music nor the GPS is
    // started by this function.
    if (isHiddenItemLessonDue()) return beginHiddenItemLesson();
    music().PlayMusic(Track::Delivery, Track::DeliveryIntro);
    gps().BuildGPSNav();
}

} // namespace

void Departure::configure(Fields& fields) {
    fields.read("MainDeliveryDepartCam", MainDeliveryDepartCam);
}

void Departure::start() {
    prepGame().finished.connect(this, [this] { startRoutine(CarSelectSceneCor()); });
}

Routine Departure::CarSelectSceneCor() {
    // Set before the first wait, so the player can't act during the fade.
    values.IgnoreInput = true;
    music().StopMusic();
    co_await fades().FadetoBlack();
    setSceneAtHome();
    co_await fades().BlackToFade();

    game().SubmitMiscInfo();
    co_await getIn();
    co_await driveOff();
    parkAtPlaza();
    co_await seconds(1);

    topPanel().TipBoxAdjust(false);
    pages().ChangeLabelText("TopPanel", "pcentertext", "");
    co_await fades().BlackToFade();
    handBackControl();
}

// Called while the screen is black. The car is placed, given its look and stopped before the
// camera turns to it.
void Departure::setSceneAtHome() {
    playerLook().setCarryingBag(true);
    areas().SetInteriorActive(AreaName::Home, true, "mchouseentrance");

    car().object().setPosition(areas().markerPosition("CarDepartX"));
    // The run's car must have been chosen already, as the result is used without a null check.
    car().CharId = game().OrderActiveCar()->CarId;
    car().object().setActive(true);
    car().DoAnimate = false;
    car().ClearAutoMove();
    car().UpdateSpriteDirection(MoveDirection::right);
    areas().NHLastCar->TurnOff();

    cameras().use(*MainDeliveryDepartCam);
    hideWalkingControls();
    hideOrderWidget();
    plots().NHDistanceCheck();
}

Routine Departure::driveOff() {
    car().DoAnimate = true;
    for (int move = 1; move <= driveOffMoves; ++move) {
        // With a walkTick of 1 the whole drive covers 180 * 0.02 = 3.6.
        car().MoveForward(walkTick() * driveOffPerTick, false);
        // Started without waiting for it, so the car keeps rolling while the picture darkens over
        // the second half of the drive.
        if (move == moveThatStartsFade) startRoutine(fades().FadetoBlack());
        co_await endOfFrame();
    }
}
