/*
 * Runs the shared life of a page that sells upgrades. Opening moves the focus from the group
 * beneath to this page's own and draws the rows through the derived class's showRows; closing
 * hands the focus back. A derived buy is expected to take the price with charge and then call
 * afterPurchase, which redraws what the new balance and level affect.
 */
#include "interface/menu/upgrade_page.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "engine/platform/formats.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/money_rules.h"
#include "interface/pages/pages.h"
#include "interface/pages/text_colors.h"

#include <fmt/core.h>

Color UpgradePage::colorFor(bool enough) {
    return enough ? Color() : badNewsColor;
}

void UpgradePage::handleClicks(std::string opening, std::string buying, std::string closing) {
    onClick(std::move(opening), [this] { open(); });
    onClickValue(std::move(buying), [this](int row) { buy(row); });
    onClick(std::move(closing), [this] { close(); });
}

ControllerSelectParent& UpgradePage::options() const {
    return focus(group);
}

void UpgradePage::open() {
    // No layer is saved, because close() hides this page by its name instead of going back a
    // layer.
    pages().SetMenuParentActive(page, true, false, true);
    focus(beneath).SetActive(false);
    options().SetActive(true);
    // Rounded before the rows are drawn, so that they compare prices with whole cents.
    save().XXMoney = roundToCents(save().XXMoney);
    showRows();
    options().NewPageUp(false);
    shown = true;
}

void UpgradePage::close() {
    pages().HideMenuParent(page, true, true);
    options().SetActive(false);
    focus(beneath).SetActive(true);
    shown = false;
}

// Unlike close(), this makes no sound and doesn't wake the group beneath.
void UpgradePage::reset() {
    stopAllRoutines();
    pages().HideMenuParent(page);
    options().SetActive(false);
    shown = false;
}

void UpgradePage::showRow(int row, std::string title, int level, bool canBuy) const {
    const std::string number = std::to_string(row);
    pages().ChangeLabelText(page, "uptitle" + number, std::move(title));
    pages().ChangeLabelText(page, "level" + number, texts().FindText("leveltext", "%value", level));
    pages().ChangeLabelText(page, "upmain" + number, texts().FindText(level >= maxUpgradeLevel ? "max" : "upgrade"));
    // Level 2 lights pips 0 and 1 and leaves the higher ones off.
    for (int pip = 0; pip < maxUpgradeLevel; ++pip)
        pages().ChangeSprite(page, fmt::format("pip{}_{}", row, pip), pip < level ? "menu_pip_on" : "menu_pip_off");
    options().SubEnable("UP" + number, canBuy);
}

void UpgradePage::showMoney(std::string_view label) const {
    pages().ChangeLabelText(page, label, texts().FindText("currentmoney", "%value", formatCurrency(save().XXMoney)),
                            Color());
}

void UpgradePage::charge(int price) {
    save().XXMoney = roundToCents(save().XXMoney - price);
}

// Call this after the money and the level have changed, since the panel and the rows are redrawn
// from the current values.
void UpgradePage::afterPurchase() const {
    topPanel().UpdateTopPanel();
    showRows();
    options().NewPageUpAlt(false);
    game().SaveMenuClose = true;
}
