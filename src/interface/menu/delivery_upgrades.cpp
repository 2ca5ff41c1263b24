/*
 * Draws and sells upgrades that cost money and one part from the inventory. Each table row pairs a
 * level in the save with the part it uses up. Level, price and stock are read from the save at
 * each call, so a purchase shows as soon as the page is redrawn.
 */
#include "interface/menu/delivery_upgrades.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "engine/platform/formats.h"
#include "interface/menu/money_rules.h"
#include "interface/pages/pages.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

struct Upgrade {
    int miscinfo::*field;
    itemtype part;

    // The row is constant but the level lives in the save, so this can return a reference that buy
    // increments.
    int& level() const { return save().*field; }
    int price() const { return DeliveryUpCost(level()); }
    int partsHeld() const { return save().InvItemCount(part); }
    bool isMaxed() const { return level() >= maxUpgradeLevel; }
    bool isAffordable() const { return save().XXMoney >= price(); }
    bool canBuy() const { return partsHeld() > 0 && !isMaxed() && isAffordable(); }
};

// The index ends the text keys and widget names, as in "dutitle0" and "needs0", so moving a row
// here gives it another row's title.
constexpr Upgrade upgrades[] = {
    {&miscinfo::UpTimers, itemtype::timerupgrade},      {&miscinfo::UpFreshTimer, itemtype::freshupgrade},
    {&miscinfo::UpBagHeat, itemtype::bagupgrade},       {&miscinfo::UpGPS, itemtype::gpsupdate},
    {&miscinfo::UpPrepGame, itemtype::preptimeupgrade}, {&miscinfo::UpHiddenTip, itemtype::hiddentipupgrade},
};

} // namespace

void DeliveryUpgrades::create() {
    handleClicks("OpenDeliveryUpgrade", "DeliveryUpgradeClick", "CloseDeliveryUpgrade");
}

void DeliveryUpgrades::showRows() const {
    showMoney("currentmoney");
    for (int row = 0; row < std::ssize(upgrades); ++row) {
        const Upgrade& upgrade = upgrades[row];
        const std::string number = std::to_string(row);
        const std::string parts = fmt::format("{} ({})", texts().FindText("dureqitem" + number), upgrade.partsHeld());
        const std::string price = texts().FindText("cost", "%value", formatCurrency(upgrade.price(), 0));
        showRow(row, texts().FindText("dutitle" + number), upgrade.level(), upgrade.canBuy());
        pages().ChangeLabelText(page, "req" + number, parts, colorFor(upgrade.partsHeld() > 0));
        // The row number is written twice: row 3 has its price in "req33" and its parts in "req3".
        pages().ChangeLabelText(page, fmt::format("req{0}{0}", row), price, colorFor(upgrade.isAffordable()));
        pages().ChangeWidgetEnable(page, "needs" + number, !upgrade.isMaxed());
    }
}

void DeliveryUpgrades::buy(int row) {
    // The range is tested before the row is looked up. The page's state isn't relied on, so a
    // click on a row that can't be bought does nothing.
    if (row < 0 || row >= std::ssize(upgrades) || !upgrades[row].canBuy()) return;
    const Upgrade& upgrade = upgrades[row];
    // The price follows from the current level, so it is charged before the level goes up; the
    // other way round would take the price of the next level.
    charge(upgrade.price());
    save().RemoveInvItem(upgrade.part, 1);
    ++upgrade.level();
    afterPurchase();
    sounds().PlayUISound(Sound::DeliveryUpgrade);

    // Counted after the increment, so the purchase that lifts the last lagging row counts at once.
    // Levels 2, 1, 1, 3, 1 and 0 give 0; raising the last to 1 gives 1.
    int lowest = maxUpgradeLevel;
    for (const Upgrade& each : upgrades) lowest = std::min(lowest, each.level());
    rewards().grantFrom(lowest, {{1, "DelUpgrade1"}, {maxUpgradeLevel, "DelUpgradeAll"}});
}
