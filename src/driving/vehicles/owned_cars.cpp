#include "driving/vehicles/owned_cars.h"

#include "core/clickdata.h"
#include "driving/vehicles/car_upgrades.h"
#include "driving/vehicles/vehicleselect.h"
#include "engine/scene/fields.h"

void OwnedCars::configure(Fields& fields) {
    fields.require("CurrentCarsList", list.cards);
}

void OwnedCars::create() {
    onClick("OpenCurrentVH", [this] { open(); });
    onClick("CloseCarsOwned", [this] { close(); });
    onClick("CarsOwnScroll", [this](const clickdata* source) { list.scroll(source ? source->StatValue0 : 1); });
    onClick("CarsOwnedClick", [this](const clickdata* source) {
        if (const std::optional<int> car = list.carOn(source ? source->StatValue0 : 0))
            carUpgrades().OpenVehicleUpgrade(*car);
    });
}
