// The page of the player's cars, each of which leads on to its upgrades. Scene field: `CurrentCarsList`, the four
// cards.
#pragma once

#include "driving/vehicles/car_cards.h"
#include "driving/vehicles/vehicle_page.h"

class OwnedCars : public VehiclePage {
public:
    static constexpr std::string_view pageName = "CurrentCarsMenu";

    OwnedCars() : VehiclePage(pageName) {}

    CarCards list{pageName};

    void UpdateCurrentVHShown() { list.redraw(); }

private:
    void configure(Fields& fields) override;
    void create() override;
    void showCars() override { list.showFirstPage(); }
};

inline OwnedCars& ownedCars() {
    return feature<OwnedCars>();
}
