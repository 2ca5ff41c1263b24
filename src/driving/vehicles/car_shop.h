// The dealer's page: the day's cars, for cash or on credit. Scene field: `CarsForSaleButtons`, the four cards.
#pragma once

#include "driving/vehicles/vehicle_page.h"

class vehicleselect;

class CarShop : public VehiclePage {
public:
    CarShop() : VehiclePage("CarPurchaseMenu") {}

private:
    void configure(Fields& fields) override;
    void create() override;
    void showCars() override;
    Routine PurchaseCarCor(int index);

    std::vector<Handle<vehicleselect>> CarsForSaleButtons;
};

inline CarShop& carShop() {
    return feature<CarShop>();
}
