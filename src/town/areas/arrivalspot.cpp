/*
 * Shows a parked car and offers to drive off when the courier comes near. TurnOn and TurnOff go
 * through setParked, which keeps the sprite, the collision box and isactive in step; update then
 * compares the distance with detectrange. ReturnToCarClose remembers that the offer has been made,
 * so it isn't repeated on each update, and Areas::canDriveOff reads it.
 */
#include "town/areas/arrivalspot.h"

#include "core/animation/walk_tables.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "engine/scene/fields.h"
#include "town/areas/walking_hud.h"
#include "town/figures/chat.h"
#include "town/figures/mc_move.h"
#include "town/view/sprite_depth.h"

void arrivalspot::configure(Fields& fields) {
    fields.require("CarPosition", CarPosition);
    fields.require("CarBoxC", CarBoxC);
    fields.require("MCLocation", MCLocation);
    fields.read("CarFaces", CarFaces);
    fields.read("detectrange", detectrange);
    fields.read("CanDriveAway", CanDriveAway);
}

void arrivalspot::create() {
    TurnOff();
    // Someone who stepped in front of the courier at the car had taken the button.
    chat().targetDropped.connect(this, [this] {
        // ReturnToCarClose is still true after the interruption, so update won't offer again by
        // itself and the button has to be given back here.
        if (ReturnToCarClose && !ForceReturn && canDriveAway() && areaPromptsMayShow()) offerDrive();
    });
}

void arrivalspot::TurnOn(std::string_view CarId) {
    // A direction outside straightDirections falls back to right.
    const MoveDirection facing = contains(straightDirections, CarFaces) ? CarFaces : MoveDirection::right;
    CarPosition->setSprite(walkTables().sprite(CarId, facing));
    sortByHeight(*CarPosition);
    setParked(true);
}

void arrivalspot::TurnOff() {
    setParked(false);
}

void arrivalspot::setParked(bool parked) {
    CarPosition->setEnabled(parked);
    CarBoxC->setEnabled(parked);
    isactive = parked;
    ForceReturn = false;
}

void arrivalspot::AddForceReturn() {
    ForceReturn = true;
    takePromptDown();
}

void arrivalspot::takePromptDown() {
    // Cleared so that update can make the offer again when the courier returns.
    ReturnToCarClose = false;
    hidePrompt();
    withdrawInteraction();
}

void arrivalspot::update() {
    const double dd = courier().distanceTo(object());
    if (ForceReturn) {
        // With a range of 0.2 the hold lasts at 0.2 and ends at 0.21. Coming back into range after
        // that brings the offer up again.
        ForceReturn = dd <= detectrange;
        return;
    }
    if (!canDriveAway()) return;
    if (ReturnToCarClose && dd > detectrange) {
        takePromptDown();
    } else if (!ReturnToCarClose && dd < detectrange) {
        ReturnToCarClose = true;
        offerDrive();
    }
}

bool arrivalspot::canDriveAway() const {
    return CanDriveAway && isactive && game().ReadyToDrive();
}

void arrivalspot::offerDrive() {
    showPrompt(texts().FindText("startdriving1"));
    offerInteraction("startdrving2");
}

void arrivalspot::NewRestAdjust() {
    hundredsToUnits(object());
}
