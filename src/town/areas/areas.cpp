/*
 * Keeps the list of areas and switches the town from one to another. SetInteriorActive makes the
 * target the ActiveInterior, turns it on and the rest off, and places the courier if asked; then
 * come camera, top panel, visit rewards and house pointers, and last the areaEntered signal.
 * ActiveInterior is shared with the warps and parking spots. The helpers that place the courier,
 * choose the camera or park the car use it without a null check, so an area must have been
 * switched on first.
 */
#include "town/areas/areas.h"

#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/util/debug_log.h"
#include "core/util/lists.h"
#include "engine/scene/fields.h"
#include "interface/effects/pointers.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/attention_marks.h"
#include "town/areas/area_warp.h"
#include "town/areas/arrivalspot.h"
#include "town/areas/order_widget.h"
#include "town/figures/mc_move.h"
#include "town/view/cameras.h"

namespace {

// Getting back to the car comes first, but only on a restaurant plaza with the run ready to drive.
// Elsewhere the pickup reminder needs the maingame state.
void updateOrderWidget(const restholder& area) {
    if (area.RestPlaza && game().ReadyToDrive())
        showReturnToCar();
    else if (values.GameState == gamestate::maingame)
        showOrderToPickUp();
    else
        hideOrderWidget();
}

void recordVisit(const std::string& name) {
    std::vector<std::string>& visited = save().AreasVisited;
    if (!contains(visited, name)) visited.push_back(name);
    // The count is of different areas: entering the same one three times leaves it at 1, while a
    // fourth new name makes it 4.
    rewards().grantFrom(static_cast<int>(visited.size()), {{4, "Visit1"}, {6, "Visit2"}, {7, "Visit3"}, {8, "Visit4"}});
}

void showPointer(pointerbobworld* pointer, bool shown) {
    if (!pointer) return;
    pointer->keepAbove(courier().MySprite);
    pointer->TurnOff();
    if (shown) pointer->TurnOn();
}

// After two deliveries, arrows point to the parts of home that the player hasn't been to.
void updateHouseHints(std::string_view area) {
    if (area == AreaName::GroundFloor) {
        const bool settledIn = save().deliveries() >= 2;
        showPointer(pointers().OutsidePointer, settledIn && !save().VisitOutside);
        showPointer(pointers().SecondFloorPointer, settledIn && !save().VisitUpstairs);
        AdjustUpgradeEX();
        AdjustDebtEX();
    } else if (area == AreaName::Upstairs || area == AreaName::Hallway) {
        // The hallway counts as having been upstairs, so the pointer to the second floor won't
        // return on the ground floor.
        save().VisitUpstairs = true;
        showPointer(pointers().SecondFloorPointer, false);
    }
}

} // namespace

void Areas::configure(Fields& fields) {
    fields.read("AllRestPlazas", AllRestPlazas);
    fields.read("AllNH", AllNH);
    fields.read("DriveAreas", DriveAreas);
    fields.read("AllHouseRooms", AllHouseRooms);
    fields.read("NHLastCar", NHLastCar);
    fields.require("MainWorldCharacter", MainWorldCharacter);
}

void Areas::reset() {
    switchAllOff();
    for (restholder* area : AllInteriors) {
        // An empty car id switches the spots off and returns before one is chosen, so OrderArrival
        // has to be cleared separately.
        area->FindArrivalSpot("");
        area->OrderArrival = nullptr;
    }
    MainWorldCharacter->reset();
}

void Areas::switchAllOff() {
    for (restholder* area : AllInteriors) area->TurnOff();
    // Until the next switch there is no active area, which is why canDriveOff and
    // AreaMoves::promptingWarp test for null.
    ActiveInterior = nullptr;
}

restholder* Areas::find(std::string_view name) const {
    for (restholder* area : AllInteriors)
        if (area->name == name) return area;
    return nullptr;
}

void Areas::SetInteriorActive(std::string_view target, bool replacemc, std::string_view warptarget) {
    restholder* area = find(target);
    // Nothing has been changed yet at this point, so an unknown name leaves the current area
    // running.
    if (!area) return DebugLog("Interior not found: " + std::string(target), LogLevel::Always);

    // Done while ActiveInterior is still the old area, before its object, and any camera under it,
    // is switched off.
    if (ActiveInterior && ActiveInterior->UseOwnCamera) cameras().use(*cameras().MainCharacterCamera);
    ActiveInterior = area;
    game().area = *area;
    // The prompt belonged to the area being left. If the flag stayed up, SetActiveAreaWarp would
    // refuse every warp of the new one.
    game().HasActiveAreaWarp = false;
    for (restholder* other : AllInteriors) {
        if (other->name == area->name)
            other->TurnOn();
        else
            other->TurnOff();
    }
    // A missing marker ends the switch here: the area is on, but camera, panel, visit and
    // areaEntered are skipped. Without replacemc the marker's name is not looked at.
    if (replacemc && !placeCourier(warptarget)) return;

    chooseCamera();
    updateOrderWidget(*area);
    topPanel().UpdateTopPanel();
    topPanel().UpdateMainButtonPosition();
    if (area->VisitArea) recordVisit(area->name);
    updateHouseHints(area->name);
    areaEntered(*area);
}

bool Areas::placeCourier(std::string_view marker) {
    // When the marker is missing, markerPosition logs it and returns the courier's own position,
    // so the courier stays put and the result is false.
    courier().GivePosition(markerPosition(marker));
    const AreaWarp* landing = ActiveInterior->findMarker(marker);
    if (landing) courier().face(landing->FaceDirection);
    return landing != nullptr;
}

Vec2 Areas::markerPosition(std::string_view marker) const {
    if (const AreaWarp* found = ActiveInterior->findMarker(marker)) return found->position();
    DebugLog("warp not found: " + ActiveInterior->name, LogLevel::Always);
    return courier().position();
}

void Areas::chooseCamera() {
    const restholder& area = *ActiveInterior;
    if (area.MyCamera) area.MyCamera->setEnabled(false);
    cameras().keepWithin(area.bounds());
    // restholder::findCamera clears UseOwnCamera when the area has no camera, so MyCamera is set
    // whenever it is used here.
    cameras().use(area.UseOwnCamera ? *area.MyCamera : *cameras().MainCharacterCamera);
}

void Areas::parkRunCar() const {
    // Needs an active car and at least one parking spot in the area: with no spots FindArrivalSpot
    // chooses nothing, and the next line relies on its choice.
    ActiveInterior->FindArrivalSpot(game().OrderActiveCar()->CarId);
    courier().GivePosition(ActiveInterior->OrderArrival->MCLocation->position());
    courier().face(MoveDirection::down);
}

bool Areas::canDriveOff() const {
    const arrivalspot* spot = ActiveInterior ? ActiveInterior->OrderArrival.get() : nullptr;
    return game().ReadyToDrive() && spot && spot->ReturnToCarClose;
}
