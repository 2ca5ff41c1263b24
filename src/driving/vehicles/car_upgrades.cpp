/*
 * Fits upgrades to one owned car, driven by a table that ties each flag of DriveCar to the part it
 * uses up. OpenVehicleUpgrade picks the car, showRows draws a row for each table entry, and buy
 * takes the fee and the part and sets the flag. canBuy is the one rule behind both the enabled
 * rows and the purchase.
 */
#include "driving/vehicles/car_upgrades.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "driving/vehicles/owned_cars.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/scene/fields.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

struct Upgrade {
    bool DriveCar::*fitted;
    itemtype part;
};

// The position in this table is the row number in clicks, in the options "UP0" to "UP6" and in the
// texts "reqitem0" to "reqitem6". Moving an entry means moving its text and widgets too.
constexpr Upgrade upgrades[] = {
    {&DriveCar::SpeedUpgrade, itemtype::speedupgrade},       {&DriveCar::AccelUpgrade, itemtype::accelupgrade},
    {&DriveCar::ResponseUpgarde, itemtype::responseupgrade}, {&DriveCar::FuelUpgrade, itemtype::fuelupgrade},
    {&DriveCar::MainUprade, itemtype::maintupgrade},         {&DriveCar::StyleUprade, itemtype::styleupgrade},
    {&DriveCar::BoostUpgrade, itemtype::boostupgrade},
};

bool canPayFee() {
    return save().XXMoney >= maingame::upcost;
}

} // namespace

CarUpgrades::CarUpgrades() : UpgradePage("VehicleUpgrade", "UpParent", OwnedCars::pageName) {}

void CarUpgrades::configure(Fields& fields) {
    fields.require("UpgradeDisplayInfo", UpgradeDisplayInfo);
}

void CarUpgrades::create() {
    onClickValue("VehicleUpgradeClick", [this](int row) { buy(row); });
    onClick("CloseVUpgrade", [this] { close(); });
}

void CarUpgrades::OpenVehicleUpgrade(int car) {
    // Set before the page opens, as showRows finds its car through it.
    carIndex = car;
    open();
}

void CarUpgrades::close() {
    UpgradePage::close();
    // The page beneath is redrawn to show what was fitted. It keeps its place, since a redraw
    // leaves the page index alone.
    ownedCars().UpdateCurrentVHShown();
}

// Looks the car up anew on each call, because a reference would dangle if the list grew and moved
// its elements. `at` throws when the index is out of range.
DriveCar& CarUpgrades::CurrentVUprade() const {
    return save().CurrentCars.at(carIndex);
}

bool CarUpgrades::canBuy(int row) const {
    if (row < 0 || row >= std::ssize(upgrades)) return false;
    // The row must have been checked by now, as it indexes the table here.
    return canPayFee() && save().InvItemCount(upgrades[row].part) > 0 && !(CurrentVUprade().*upgrades[row].fitted);
}

void CarUpgrades::showRows() const {
    const DriveCar& car = CurrentVUprade();
    UpgradeDisplayInfo->InfoOnly(car);
    pages().ChangeLabelText(page, "upgradecost", texts().FindText("upgradecost", "%value", maingame::upcost),
                            colorFor(canPayFee()));
    showMoney("moneyheld");
    for (int row = 0; row < std::ssize(upgrades); ++row) {
        const std::string number = std::to_string(row);
        const int held = save().InvItemCount(upgrades[row].part);
        options().SubEnable("UP" + number, canBuy(row));
        // The colour depends on the parts held alone, so a row can look well supplied and still be
        // disabled for want of money or because it is fitted already.
        pages().ChangeLabelText(page, "req" + number,
                                fmt::format("{} ({})", texts().FindText("reqitem" + number), held), colorFor(held > 0));
        pages().ChangeLabelText(page, "upmain" + number,
                                texts().FindText(car.*upgrades[row].fitted ? "max" : "upgrade"));
    }
    options().NewPageUpAlt(true);
}

void CarUpgrades::buy(int row) {
    // Checked again at the click, so a row that can't be bought costs nothing.
    if (!isOpen() || !canBuy(row)) return;
    charge(maingame::upcost);
    sounds().PlayUISound(Sound::VehicleUpgrade);
    CurrentVUprade().*upgrades[row].fitted = true;
    save().RemoveInvItem(upgrades[row].part, 1);
    afterPurchase();
    // A fitted upgrade can't be bought again, so for each car this comes true only with its last
    // missing one.
    if (std::ranges::all_of(upgrades, [this](const Upgrade& each) { return CurrentVUprade().*each.fitted; }))
        rewards().AddReward("MaxVehicle");
}
