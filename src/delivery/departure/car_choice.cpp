/*
 * Runs the car selection as a routine that waits on one flag, carselectmenuopen. Clicks and the
 * confirm key both end in CarSelectSelectCar, which starts the confirming question as a second
 * routine. Only an accepted answer stores the car and clears the flag, which lets `choose` finish;
 * `close` clears it without choosing.
 */
#include "delivery/departure/car_choice.h"

#include "core/maingame.h"
#include "core/story_level.h"
#include "core/text/texts.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/scene/fields.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

void CarChoice::configure(Fields& fields) {
    fields.read("VehicleSelectList", shown.cards);
}

void CarChoice::create() {
    onClickValue("CarSelectScroll", [this](int direction) { shown.scroll(direction); });
    onClickValue("CarSelectSelectCar", [this](int card) { CarSelectSelectCar(card); });
}

Routine CarChoice::choose() {
    pages().SetMenuParentActive(page, false, false, true);
    shown.showFirstPage();
    focus(page).SetActive(true);
    focus(page).SelectOption("v0", true);
    pages().ChangeButtonEnabled(page, "exit", save().StoryLevel >= Story::FirstRunBegun);
    pages().ChangeWidgetEnable(page, "choosehint", !devices().touchOnly());

    carselectmenuopen = true;
    while (carselectmenuopen) {
        co_await endOfFrame();
        // The flag is tested again because a click may have settled the choice during the wait.
        // Keys are left alone while a dialogue is open, or the press that answers the question
        // would also work the page.
        if (carselectmenuopen && !dialogue().isOpen()) readKeys();
    }
}

void CarChoice::readKeys() {
    using enum Action;
    ControlProfile& keys = controls();
    ControllerSelectParent& group = focus(page);
    if (group.isactive && keys.ButtonDown(Down)) group.DoScroll(1);
    if (group.isactive && keys.ButtonDown(Up)) group.DoScroll(-1);
    if (shown.canScrollLeft() && (keys.ButtonDown(Left) || keys.wasPressed(LeftTrigger))) shown.scroll(-1);
    if (shown.canScrollRight() && (keys.ButtonDown(Right) || keys.wasPressed(RightTrigger))) shown.scroll(1);
    // Scrolling sideways works without the focus, but confirming needs it.
    if (!group.isactive || !keys.ButtonDown(Confirm)) return;
    if (const std::optional<int> card = shown.selectedCard()) CarSelectSelectCar(*card);
}

void CarChoice::CarSelectSelectCar(int card) {
    const std::optional<int> car = shown.carOn(card);
    // A card without a car does nothing, nor does a click after the choice is made.
    if (car && carselectmenuopen) startRoutine(CarSelectCor(*car));
}

Routine CarChoice::CarSelectCor(int car) {
    const Question question = acceptOrCancel(texts().FindText("selectconfirm"), texts().FindText("carselect"));
    // Any other answer leaves the flag set, so the player goes on choosing.
    if (co_await dialogue().ask(question) != Answer::Right) co_return;
    game().orderCarIndex = car;
    // If no car is found, the save keeps the one last used.
    if (const DriveCar* chosen = game().OrderActiveCar()) save().LastCarUsed = chosen->CarId;
    carselectmenuopen = false;
}

void CarChoice::close(bool playsound) {
    // Ends a question still waiting for its answer, so it can't set a car after the page is gone.
    stopAllRoutines();
    carselectmenuopen = false;
    focus(page).SetActive(false);
    pages().HideMenuParent(page, true, playsound);
}
