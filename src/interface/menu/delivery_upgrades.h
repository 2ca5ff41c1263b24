// Sells the six delivery upgrades. Each level costs money and one part of its kind, which must be found in the town.
#pragma once

#include "interface/menu/upgrade_page.h"

class DeliveryUpgrades : public UpgradePage {
public:
    DeliveryUpgrades() : UpgradePage("DeliveryUpgrade", "DeliveryUpgrade") {}

    void buy(int row) override;

private:
    void create() override;
    void showRows() const override;
};
