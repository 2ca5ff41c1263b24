/*
 * Shows one warp's prompt at a time and carries the courier through it. A warp in range calls
 * SetActiveAreaWarp, which records its id and raises game().HasActiveAreaWarp; HideAreaWarp clears
 * both and restores the menu. Going through runs as one coroutine: beginMove locks input, the
 * screen turns black, Areas switches, the arrival steps for home or house run, and endMove
 * unlocks. AreaWarpInProgress stays up from beginMove to endMove, so SetActiveAreaWarp refuses
 * every warp in between.
 */
#include "town/areas/area_moves.h"

#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/effects/fades.h"
#include "interface/hud/top_panel.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/areas/walking_hud.h"
#include "town/figures/chat.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/gps/gps_guide.h"
#include "town/house/house_levels.h"
#include "town/plots/plots.h"
#include "town/residents/residents.h"
#include "town/story/story_scenes.h"
#include "town/view/cameras.h"

namespace {

constexpr double settleSeconds = 0.25;

// The flags in game() and the two buttons of the menu page are changed together here, so that they
// can't disagree.
void allowOrdersAndBuilding(bool orders, bool building) {
    game().CanOpenOrders = orders;
    game().CanOpenCustum = building;
    pages().ChangeButtonEnabled("SM1", "opendeliver", orders);
    pages().ChangeButtonEnabled("SM1", "opencustum", building);
}

void showPromptOf(const AreaWarp& warp) {
    const std::string key = warp.isFoodPickup ? "pickuporder" : warp.displaytext;
    showPrompt(key.empty() ? "" : texts().FindText(key));
    offerInteraction(warp.isFoodPickup ? "pickuporder" : "enter");
    // A blocked warp keeps its text but must not be usable, so the offer just made is taken back.
    if (warp.BlockEntrance) withdrawInteraction();
}

void keepCarParked() {
    arrivalspot* spot = areas().ActiveInterior->OrderArrival;
    const DriveCar* car = game().OrderActiveCar();
    if (game().hascurrentoder && spot && car) spot->TurnOn(car->CarId);
}

void showLastCar() {
    arrivalspot* spot = areas().NHLastCar;
    if (!spot) return;
    if (game().hascurrentoder || save().LastCarUsed.empty())
        spot->TurnOff();
    else
        spot->TurnOn(save().LastCarUsed);
}

void arriveInHomeNeighbourhood() {
    storyScenes().beginNeighbourhoodSceneIfDue();
    save().VisitOutside = true;
    houseLevels().beginLevelUpIfDue();
    if (!game().StoryMode) music().PlayMusic(Track::Neighborhood, Track::NeighborhoodIntro);
    residents().SetNHIdleChars();
    finds().armHomePickUps();
    showLastCar();
}

void arriveInHouse() {
    const Track playing = music().playing();
    // The intro counts as house music too; otherwise entering another room while it plays would
    // start it over.
    if (playing != Track::House && playing != Track::HouseIntro) music().PlayMusic(Track::House, Track::HouseIntro);
}

} // namespace

void AreaMoves::reset() {
    stopAllRoutines();
    ActiveAreaWarp.clear();
    hidePrompt();
    withdrawInteraction();
}

AreaWarp* AreaMoves::promptingWarp() const {
    const restholder* area = areas().ActiveInterior;
    // Looked up by id in the active area, so an id left from another area gives null unless this
    // one has a warp of that id.
    return area ? area->findWarp(ActiveAreaWarp) : nullptr;
}

void AreaMoves::SetActiveAreaWarp(AreaWarp& target) {
    if (game().HasActiveAreaWarp || game().AreaWarpInProgress) return;
    // A counter prompts only during a run, and only when the order to pick up next belongs to its
    // restaurant.
    if (target.isFoodPickup && !(game().hascurrentoder && target.waitingOrder())) return;
    // First, because dropping it takes the interact button away.
    chat().dropTarget();
    ActiveAreaWarp = target.idname;
    game().HasActiveAreaWarp = true;

    showPromptOf(target);
    // A counter leaves ordering and building as they are. A door shuts both off below, until
    // HideAreaWarp sets them again from the area's flags.
    if (target.isFoodPickup) return showMainButtons(true);
    keepCarParked();
    enableMenuButton(true);
    allowOrdersAndBuilding(false, false);
}

void AreaMoves::showPromptAgain() const {
    if (game().HasActiveAreaWarp) showPromptOf(*promptingWarp());
}

void AreaMoves::HideAreaWarp() {
    ActiveAreaWarp.clear();
    hidePrompt();
    withdrawInteraction();
    enableMenuButton(true);
    allowOrdersAndBuilding(game().area.CanOrder || game().ForceOrderScreen, game().area.CanCustum);
    game().HasActiveAreaWarp = false;
}

void AreaMoves::goThrough(AreaWarp& warp) {
    if (warp.BlockEntrance) return;
    startRoutine(MCMoveToNewArea(warp.idname));
    warp.playSounds();
}

// The id is taken by value because the routine goes on after goThrough has returned, and the
// search uses the area that is still active at the start.
Routine AreaMoves::MCMoveToNewArea(std::string sourcewarp) {
    const Handle<AreaWarp> warp = areas().ActiveInterior->findWarp(sourcewarp);
    if (!warp) co_return;
    beginMove();
    co_await endOfFrame();
    touchPad().HideGamePad();
    co_await fades().FadetoBlack();

    // Written into the warp itself, so this entrance leads to the ground floor whatever the scene
    // gave it.
    if (sourcewarp == "mchouseentrance") warp->TargetArea = AreaName::GroundFloor;
    // An unknown area is only logged there and the old one stays on; the routine still fades back
    // and returns control.
    areas().SetInteriorActive(warp->TargetArea, true, warp->TargetMarker);
    topPanel().TipBoxAdjust(false);
    if (game().area.MainNHZone) arriveInHomeNeighbourhood();
    if (game().area.isMCHouse) arriveInHouse();
    // The screen is still black here, so this quarter second hides the new area while it settles.
    // The second wait comes after the fade.
    co_await seconds(settleSeconds);

    cameras().AdjustAspectRatio();
    co_await fades().BlackToFade();
    pages().ChangeWidgetEnable("FadeToBlackParent", "FadeToBlack", false);
    co_await seconds(settleSeconds);
    co_await endMove();
}

void AreaMoves::beginMove() {
    showMainButtons(false);
    topPanel().TipBoxAdjust(true);
    gps().AdjustGPSView(true);
    game().AreaWarpInProgress = true;
    HideAreaWarp();
    values.IgnoreInput = true;
    courier().StopMove();
}

Routine AreaMoves::endMove() {
    game().AreaWarpInProgress = false;
    // While driving or in story mode the walking controls stay away, but input is released below
    // in either case.
    if (values.GameState != gamestate::driving && !game().StoryMode) {
        showWalkingControls();
        enableMenuButton(true);
        co_await endOfFrame();
    }
    gps().AdjustGPSView(false);
    if (game().area.MainNHZone) plots().NHDistanceCheck();
    values.IgnoreInput = false;
}
