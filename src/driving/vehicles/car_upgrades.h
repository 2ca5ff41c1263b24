// The seven things that can be fitted to one owned car, once each, for a part and a fee. It lies over the page of owned
// cars. Scene field: `UpgradeDisplayInfo`, the card that shows the car.
#pragma once

#include "interface/menu/upgrade_page.h"

class vehicleselect;
struct DriveCar;

class CarUpgrades : public UpgradePage {
public:
    CarUpgrades();

    // By its place among the owned cars.
    void OpenVehicleUpgrade(int car);
    void close() override;
    void buy(int row) override;

private:
    void configure(Fields& fields) override;
    void create() override;
    void showRows() const override;
    DriveCar& CurrentVUprade() const;
    bool canBuy(int row) const;

    Handle<vehicleselect> UpgradeDisplayInfo;
    // Not a pointer: a reward may add a car to the list while the page is open.
    int carIndex = 0;
};

inline CarUpgrades& carUpgrades() {
    return feature<CarUpgrades>();
}
