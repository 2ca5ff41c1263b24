// What the pages that sell upgrades have in common: rows "UP0", "UP1"... with a price each, and an exit.
#pragma once

#include "core/feature.h"
#include "engine/math/color.h"
#include "interface/menu/in_game_menu.h"

class ControllerSelectParent;

class UpgradePage : public Feature {
public:
    bool isOpen() const { return shown; }
    ControllerSelectParent& options() const;

    void open();
    virtual void close();
    // Does nothing for a row that can't be bought.
    virtual void buy(int row) = 0;

    void reset() override;

protected:
    // The focus group `beneath` rests while the page is open.
    UpgradePage(std::string_view page, std::string_view group, std::string_view beneath = upgradeChooser.name)
        : page(page), group(group), beneath(beneath) {}

    // White for what the player has enough of, red for what is lacking.
    static Color colorFor(bool enough);

    void handleClicks(std::string opening, std::string buying, std::string closing);
    virtual void showRows() const = 0;
    void showRow(int row, std::string title, int level, bool canBuy) const;
    void showMoney(std::string_view label) const;
    static void charge(int price);
    void afterPurchase() const;

    std::string_view page;

private:
    std::string_view group;
    std::string_view beneath;
    bool shown = false;
};
