/*
 * Connects the buttons of the owned-cars page to the list of cards. A click carries the number of
 * a card, which carOn turns into a place among all owned cars before the upgrade page opens;
 * clicks on empty cards do nothing.
 */
#include "driving/vehicles/owned_cars.h"

#include "driving/vehicles/car_upgrades.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/scene/fields.h"

void OwnedCars::configure(Fields& fields) {
    fields.require("CurrentCarsList", list.cards);
}

void OwnedCars::create() {
    onClick("OpenCurrentVH", [this] { open(); });
    onClick("CloseCarsOwned", [this] { close(); });
    onClickValue("CarsOwnScroll", [this](int direction) { list.scroll(direction); });
    onClickValue("CarsOwnedClick", [this](int card) {
        if (const std::optional<int> car = list.carOn(card)) carUpgrades().OpenVehicleUpgrade(*car);
    });
}
