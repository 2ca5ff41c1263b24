/*
 * Swaps the walking courier for the car and back again, with the scene change hidden behind a
 * black screen. WarpToDrive and arrive are routines that lock the player's input first, fade out,
 * change area, camera and game state in the dark, fade in and only then unlock it. The helpers
 * above them are the steps done at one go between two waits, and their order matters, since later
 * steps work on whichever interior is active by then.
 */
#include "driving/drive/drive_transfers.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "driving/drive/car_world_char.h"
#include "driving/drive/dashboard.h"
#include "driving/drive/drive.h"
#include "driving/drive/driver.h"
#include "driving/traffic/collisions.h"
#include "driving/traffic/traffic.h"
#include "interface/effects/fades.h"
#include "interface/hud/top_panel.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "interface/title/player_look.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/order_widget.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/gps/gps_guide.h"
#include "town/view/cameras.h"

namespace {

constexpr int rollingFrames = 300;

void getIntoCar() {
    game().StackedOrdersOfferRemain = 0;
    sounds().PlayUISound(Sound::CarDoor);
    hidePrompt();
    withdrawInteraction();
    hideWalkingControls();
    gps().AdjustGPSView(true);
    enableMenuButton(false);
    values.IgnoreInput = true;
    courier().MySprite->setEnabled(false);
    sounds().PlayUISound(Sound::CarDoor);
}

// Exactly one of the courier and the car is active at a time, and the camera changes with them, so
// the view never follows the one that is switched off.
void travelByCar(bool byCar) {
    courier().object().setActive(!byCar);
    drive().MainWorldCar->object().setActive(byCar);
    cameras().use(byCar ? *drive().MainCarCamera : *cameras().MainCharacterCamera);
}

// The road is chosen by the first order: a RoadTarget of 3 leads to "DrivingSectionSmall3". There
// must be an order, and the interior being left must have at least one position, because its first
// one is pointed at the road.
void moveOntoRoad() {
    AreaWarp& way = *areas().ActiveInterior->Positions.front();
    way.TargetArea = "DrivingSectionSmall" + std::to_string(game().CurrentOrder.front().RoadTarget);
    areas().SetInteriorActive(way.TargetArea, true, "entrance");
    courier().MySprite->setEnabled(true);
    travelByCar(true);
    // Traffic moves only in this state, so setting it is what brings the road to life.
    values.GameState = gamestate::driving;
    drive().StartToDrive();
    topPanel().TipBoxAdjust(true);
    gps().AdjustGPSView(true);
}

// Leaving the driving state here also stops the obstacles, whose update does nothing in any other
// state.
void parkInNeighbourhood() {
    areas().SetInteriorActive(areas().AllNH[game().activeOrder()->TargetNH]->name, false, "entrance");
    travelByCar(false);
    values.GameState = gamestate::dropoff;
    areas().parkRunCar();
    playerLook().setCarryingBag(true);
}

void showButtonsForDropOff() {
    showMainButtons(true);
    enableMenuButton(true);
    for (const char* button : {"opendeliver", "opencustum", "enterbutton"})
        pages().ChangeButtonEnabled("SM1", button, false);
    pages().ChangeLabelText("SM1", "entertext", texts().FindText("enter"));
}

} // namespace

// Input stays locked from getIntoCar until the last line, through both fades, so the courier can't
// be moved while the areas change.
Routine DriveTransfers::WarpToDrive() {
    getIntoCar();
    co_await seconds(0.5);
    sounds().PlayUISound(Sound::CarStarts);
    co_await seconds(0.5);

    game().AreaWarpInProgress = true;
    areaMoves().HideAreaWarp();
    courier().StopMove();
    co_await fades().FadetoBlack();
    moveOntoRoad();
    co_await fades().BlackToFade();
    co_await seconds(0.25);
    values.IgnoreInput = game().AreaWarpInProgress = false;
}

Routine DriveTransfers::arrive() {
    // The lock comes before the first wait and is held until the new area is in view.
    values.IgnoreInput = true;
    music().StopMusic();
    co_await endOfFrame();

    touchPad().HideGamePad();
    // The car rolls on at the speed it arrived with while the screen darkens, rather than stopping
    // dead; a speed of 60 is a stride of 0.03.
    drive().MainWorldCar->AddAutoMove(strideAt(drive().drivecurrentspeed), rollingFrames);
    co_await fades().FadetoBlack();

    silenceEngine();
    traffic().clearRoad();
    dashboard().hide();
    parkInNeighbourhood();
    showButtonsForDropOff();
    co_await seconds(1);

    // This must follow parkInNeighbourhood, or the streets would be built for the road instead of
    // the neighbourhood.
    areas().ActiveInterior->BuildStreets();
    showDropOffWidget();
    music().PlayMusic(Track::Delivery, Track::DeliveryIntro);
    finds().CreateHiddenItems(false);
    gps().BuildGPSNav();
    co_await fades().BlackToFade();

    touchPad().ShowGamePad();
    topPanel().TipBoxAdjust(false);
    co_await seconds(0.25);

    values.IgnoreInput = false;
    // Both bags rode in the same car.
    for (DeliverOrder& order : game().CurrentOrder) order.HeatLevel = game().CurrentOrder.front().HeatLevel;
    // The flag is lost at the first hit taken without the turbo, so this is granted only for a
    // drive that had none.
    if (collisions().driveperfectscore) rewards().AddReward("PerfectDriver");
}
