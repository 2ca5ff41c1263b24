// The in-game menu: opening and closing it, its column of tabs, and the three choosers that lead on to pages of their
// own. The game clock stands still while it is open.
#pragma once

#include "core/feature.h"
#include "core/values.h"
#include "engine/scene/signal.h"

inline constexpr std::string_view menuPage = "SM1";
// The menu's widget, and the focus group of its tabs.
inline constexpr std::string_view menuTabs = "mm1widget";

// A tab's short list of ways on. Each option has the name of its click handler.
struct Chooser {
    std::string_view name; // of its widget and its focus group
    std::string_view first;
    std::string_view close;
    bool alwaysShowsClose = false;
};

inline constexpr Chooser vehicleChooser{"VehicleS1", "OpenCurrentVH", "closevehupgrades", true};
inline constexpr Chooser upgradeChooser{"CharacterS1", "OpenCharacterUpgrade", "closecharupgrades"};
inline constexpr Chooser debtChooser{"DebtPayS1", "OpenHouseDebtPay", "closedebtpays1"};

class InGameMenu : public Feature {
public:
    Signal<> opened;

    void MM1Open();
    // Selects the tab, with the focus sound or without, and opens it.
    void MM1Click(const std::string& tab, bool mm1soundplay = true);
    // Leaves the chooser that is open, or else the menu.
    void goBack();
    // Null when none is open.
    const Chooser* openChooser() const { return chooser; }

    // Hides the pages of the tabs that the focus has left.
    void followFocus();
    // Brings the hint and the description of the selected tab up to date.
    void MM1CloseOpenWidget();
    // While something else has the focus, the tabs take neither keys nor clicks.
    static void setTabsInUse(bool inUse);
    static void hideTabPages();

    void reset() override;

private:
    void create() override;
    void openTab(const std::string& tab);
    void open(const Chooser& which);
    void closeChooser();
    void close();

    gamestate MMPreviousState = gamestate::maingame;
    const Chooser* chooser = nullptr;
};

inline InGameMenu& inGameMenu() {
    return feature<InGameMenu>();
}
