/*
 * Opening the menu parks the current game state and puts the game in the menus state, and close
 * puts the parked state back. Tab clicks, the first tab shown on opening, and going back with no
 * chooser open go through MM1Click, which selects the tab in the focus group and lets openTab show
 * its page. An open chooser takes the focus from the tabs until closeChooser returns it. The
 * selected tab is kept in the focus group rather than here, so the hint and description are read
 * from there.
 */
#include "interface/menu/in_game_menu.h"

#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/input/devices.h"
#include "interface/input/touch_pad.h"
#include "interface/menu/attention_marks.h"
#include "interface/menu/debt_page.h"
#include "interface/menu/inbox.h"
#include "interface/menu/reward_list.h"
#include "interface/menu/settings_page.h"
#include "interface/menu/status_page.h"
#include "interface/pages/pages.h"
#include "interface/saving/save_quit_menu.h"

namespace {

constexpr std::array choosers{&vehicleChooser, &upgradeChooser, &debtChooser};

void show(std::string_view widget, bool shown) {
    pages().ChangeWidgetEnable(menuPage, widget, shown);
}

// The button can be clicked at moments when its key would not be read.
bool mayOpen() {
    const bool onFoot = values.GameState == gamestate::maingame || values.GameState == gamestate::dropoff;
    return onFoot && game().CanOpenMenu && !game().MainMenuOpen && !values.IgnoreInput;
}

} // namespace

void InGameMenu::create() {
    onClick("MM1Open", [this] { MM1Open(); });
    onClick("MM1Click", [this](const clickdata* source) { MM1Click(source ? source->StringFTC : ""); });
    onClick("MM1Back", [this] { goBack(); });
    // All three close handlers can share closeChooser, because the chooser pointer already tells
    // which one is open.
    for (const Chooser* each : choosers) onClick(std::string(each->close), [this] { closeChooser(); });
}

void InGameMenu::MM1Open() {
    if (!mayOpen()) return;
    pages().ChangeWidgetEnable("AreaWarpParent", "AreaWarp", false);
    show("mm1open", false);
    touchPad().HideGamePad();
    show(menuTabs, true);
    setTabsInUse(true);
    topPanel().TipBoxAdjust(true);
    // Has to be set before the MM1Click below, which does nothing while the menu counts as closed.
    game().MainMenuOpen = true;
    // MM1CloseOpenWidget writes the hint and description only in the menus state, so this switch
    // must also come before the first tab is opened.
    MMPreviousState = std::exchange(values.GameState, gamestate::menus);
    sounds().PlayUISound(Sound::PageOpen);
    MM1Click("status", false);
    opened();
}

void InGameMenu::MM1Click(const std::string& tab, bool mm1soundplay) {
    if (!game().MainMenuOpen) return;
    focus(menuTabs).SelectOption(tab, mm1soundplay);
    if (focus(menuTabs).option(tab)) openTab(tab);
    // After the exit tab this returns at once, since close has already restored a state other than
    // menus.
    MM1CloseOpenWidget();
}

void InGameMenu::openTab(const std::string& tab) {
    hideTabPages();
    if (tab == "status") {
        showStatusPage();
    } else if (tab == "rewards") {
        rewardList().ShowRewardScreen();
    } else if (tab == "message") {
        inbox().OpenMessageWidget();
    } else if (tab == "vehicle") {
        open(vehicleChooser);
    } else if (tab == "upgrades") {
        open(upgradeChooser);
        // The visit is recorded first, so that AdjustUpgradeEX runs with the flag already set. The
        // debt tab keeps the same order.
        save().HasOpenedUpgrade = true;
        AdjustUpgradeEX();
    } else if (tab == "debtpay") {
        open(debtChooser);
        showDebtsInChooser();
        save().HasSeenDebtMenu = true;
        AdjustDebtEX();
    } else if (tab == "settings") {
        settingsPage().OpenSettingsOne();
    } else if (tab == "titlequit") {
        saveQuitMenu().OpenSQMenu();
    } else if (tab == "exit") {
        close();
    }
}

void InGameMenu::hideTabPages() {
    for (const char* widget : {"statuswidget", "rewardcon", "MessageSelect"}) show(widget, false);
}

void InGameMenu::setTabsInUse(bool inUse) {
    ControllerSelectParent& tabs = focus(menuTabs);
    inUse ? tabs.EnableAllButtons() : tabs.DisableAllButton();
    tabs.SetActive(inUse);
}

void InGameMenu::open(const Chooser& which) {
    using Visibility = ControllerSelectParent::Visibility;
    // The choosers are constants that last as long as the program, so a plain pointer is enough
    // and nothing owns it.
    chooser = &which;
    pages().ChangeWidgetEnable(menuPage, which.name, true, true);
    setTabsInUse(false);
    ControllerSelectParent& options = focus(which.name);
    options.SetActive(true);
    options.SelectOption(which.first, false);
    // The vehicle chooser has its close option everywhere, while the upgrade and debt choosers
    // show it only when touch is the sole input.
    const bool offersClose = which.alwaysShowsClose || devices().touchOnly();
    options.SubEnable(which.close, offersClose, offersClose ? Visibility::Show : Visibility::Hide);
}

void InGameMenu::closeChooser() {
    if (!chooser) return;
    focus(chooser->name).SetActive(false);
    // Fetches the old chooser for its widget name and clears the pointer in one step, so a second
    // call finds null and returns.
    show(std::exchange(chooser, nullptr)->name, false);
    setTabsInUse(true);
    sounds().PlayUISound(Sound::PageClose);
    MM1CloseOpenWidget();
}

// Leaving from inside a chooser takes two calls: the first returns to the tabs, the second leaves
// the menu by way of the exit tab.
void InGameMenu::goBack() {
    if (chooser)
        closeChooser();
    else
        MM1Click("exit", false);
}

void InGameMenu::close() {
    game().MainMenuOpen = false;
    show(menuTabs, false);
    show("mm1open", true);
    touchPad().ShowGamePad();
    focus(menuTabs).SetActive(false);
    topPanel().TipBoxAdjust(false);
    values.GameState = MMPreviousState;
    // Reading the flag also clears it, so one request leads to one submission, however often the
    // menu is closed afterwards.
    if (std::exchange(game().SaveMenuClose, false)) game().SubmitMiscInfo();
    sounds().PlayUISound(Sound::PageClose);
}

void InGameMenu::followFocus() {
    const std::string& tab = focus(menuTabs).SelectedOption;
    if (tab != "status") show("statuswidget", false);
    if (tab != "rewards") show("rewardcon", false);
    MM1CloseOpenWidget();
}

void InGameMenu::MM1CloseOpenWidget() {
    if (values.GameState != gamestate::menus) return;
    const std::string& tab = focus(menuTabs).SelectedOption;
    const bool hasOwnControls = inbox().messagewidgetopen || tab == "rewards" || saveQuitMenu().sqmenuopen;
    show("openclosewidget", !devices().touchOnly() && !hasOwnControls);
    pages().ChangeSprite(menuPage, "tabpicture", "menu_" + tab);
    pages().ChangeLabelText(menuPage, "tabname", texts().FindText("tab" + tab));
    pages().ChangeLabelText(menuPage, "tababout", texts().FindText("about" + tab));
}

void InGameMenu::reset() {
    // Shuts every chooser, not just the remembered one, so the result does not depend on what the
    // menu was doing.
    for (const Chooser* each : choosers) {
        focus(each->name).SetActive(false);
        show(each->name, false);
    }
    chooser = nullptr;
    focus(menuTabs).SetActive(false);
    hideTabPages();
    show(menuTabs, false);
    clearAttentionMarks();
}
