// Sells the six skills for cash, and education for cash or on credit.
#pragma once

#include "interface/menu/upgrade_page.h"

class CharacterUpgrades : public UpgradePage {
public:
    CharacterUpgrades() : UpgradePage("CharacterUpgrade", "UpChar") {}

    void buy(int row) override;

private:
    void create() override;
    void showRows() const override;
    Routine CharUpgradeEduCor();
    void finishPurchase() const;
};
