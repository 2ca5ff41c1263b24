/*
 * Reads the keys for the settings page and for the tabs and pages of the in-game menu. menuSection
 * tries its functions in a fixed order until one ends the pass, so an earlier page takes a press
 * before a later one can. A function whose page isn't open lets the pass go on at once. Confirm
 * mostly clicks the button of the selected option, so what a choice does is decided by that button
 * and not here.
 */
#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "driving/vehicles/car_shop.h"
#include "driving/vehicles/car_upgrades.h"
#include "driving/vehicles/owned_cars.h"
#include "engine/ui/button.h"
#include "interface/menu/character_upgrades.h"
#include "interface/menu/debt_page.h"
#include "interface/menu/delivery_upgrades.h"
#include "interface/menu/in_game_menu.h"
#include "interface/menu/inbox.h"
#include "interface/menu/reward_list.h"
#include "interface/menu/settings_page.h"

namespace {

using enum Action;

// A direction as its key, its trigger and its sign, so that one loop serves both left and right.
struct Sideways {
    Action action;
    Action trigger;
    int direction;
};

constexpr Sideways sideways[] = {{Left, LeftTrigger, -1}, {Right, RightTrigger, 1}};

// Does nothing while no option is selected.
void clickSelected(const ControllerSelectParent& group) {
    if (const ControlSelectSub* option = group.selected()) option->myuibutton->click();
}

Pass tabRows() {
    ControllerSelectParent& tabs = focus(menuTabs);
    if (!tabs.isactive) return Pass::GoesOn;
    if (pressedOnce(Confirm)) {
        clickSelected(tabs);
        return Pass::Ends;
    }
    if (scrollOn({Down, Up}, tabs)) inGameMenu().followFocus();
    // Only the rewards tab uses left and right, to turn its list.
    for (const Sideways& way : sideways)
        if (tabs.SelectedOption == "rewards" && pressedOnce(way.action)) rewardList().turn(way.direction);
    if (!pressedOnce(StartButton, Cancel)) return Pass::GoesOn;
    inGameMenu().goBack();
    return Pass::Ends;
}

Pass chooserRows() {
    // There may be no chooser open, so the pointer is tested before its name is used to find the
    // group.
    const Chooser* chooser = inGameMenu().openChooser();
    if (!chooser || !focus(chooser->name).isactive) return Pass::GoesOn;
    ControllerSelectParent& options = focus(chooser->name);
    scrollOn({Down, Up}, options);
    if (pressedOnce(Confirm))
        clickSelected(options);
    else if (pressedOnce(Cancel, StartButton))
        inGameMenu().goBack();
    else
        return Pass::GoesOn;
    return Pass::Ends;
}

Pass debtRows() {
    DebtPage& page = debtPage();
    if (!page.debtpayopen) return Pass::GoesOn;
    if (pressedOnce(Cancel, StartButton)) {
        page.DebtPayCancel();
        return Pass::Ends;
    }
    // Accepting and scrolling let the pass go on, and only closing the page ends it. An accept and
    // a scroll can therefore happen in the same frame.
    if (pressedOnce(Confirm)) page.DebtPayAccept();
    for (const Sideways& way : sideways)
        if (page.canScroll(way.direction) && (pressedOnce(way.action) || pressedNow(way.trigger)))
            page.DebtPayScroll(way.direction);
    return Pass::GoesOn;
}

Pass inboxRows() {
    // The open message comes before the list behind it. Ending the pass here keeps the Confirm
    // that closes a message from also clicking the list's selected entry.
    if (inbox().messagereadopen && pressedOnce(StartButton, Cancel, Confirm)) {
        inbox().CloseMessageRead();
        return Pass::Ends;
    }
    if (!inbox().messagewidgetopen) return Pass::GoesOn;
    ControllerSelectParent& list = focus(Inbox::group);
    scrollOn({Up, Down}, list);
    for (const Sideways& way : sideways)
        if (pressedOnce(way.action)) inbox().MessageWidgetScroll(way.direction * Inbox::nextPage);
    if (pressedOnce(Confirm))
        clickSelected(list);
    else if (pressedOnce(StartButton, Cancel))
        inbox().MessageWidgetClose();
    else
        return Pass::GoesOn;
    return Pass::Ends;
}

// For a page that is one column of options.
template <class Page>
Pass listRows() {
    // Page has to be a feature with isOpen(), options() and close(). Scrolling alone doesn't end
    // the pass.
    Page& page = feature<Page>();
    if (!page.isOpen()) return Pass::GoesOn;
    scrollOn({Down, Up}, page.options());
    if (pressedOnce(Confirm))
        clickSelected(page.options());
    else if (pressedOnce(Cancel, StartButton))
        page.close();
    else
        return Pass::GoesOn;
    return Pass::Ends;
}

Pass ownedCarRows() {
    // Stands aside while a car's upgrades are open. Its turn comes before that of
    // listRows<CarUpgrades>, so it would otherwise take the keys meant for the upgrades.
    if (!ownedCars().isOpen() || carUpgrades().isOpen()) return Pass::GoesOn;
    for (const Sideways& way : sideways)
        if (pressedOnce(way.action) || pressedNow(way.trigger)) ownedCars().list.scroll(way.direction);
    return listRows<OwnedCars>();
}

} // namespace

Pass settingsSection() {
    SettingsPage& page = settingsPage();
    if (!page.SettingsOpen) return Pass::GoesOn;
    ControllerSelectParent& rows = focus(SettingsPage::group);
    // The page is open but its rows don't have the focus. The pass still ends, so that no key
    // reaches the sections after this one.
    if (!rows.isactive) return Pass::Ends;
    scrollOn({Up, Down}, rows);
    if (pressedOnce(Confirm)) page.AcceptSettings();
    if (pressedOnce(Cancel, StartButton)) clickHandlers().call("CloseSetings");
    for (const Sideways& way : sideways) {
        // The same key does both: a press steps the row once, and holding it slides the row in
        // each frame.
        if (pressedOnce(way.action)) page.stepSelectedRow(way.direction);
        if (controls().isHeld(way.action)) page.slideSelectedRow(way.direction);
    }
    return Pass::Ends;
}

Pass menuSection() {
    // While the large dialogue is visible the menu takes no keys, and they are left to the
    // sections after it.
    if (values.GameState != gamestate::menus || game().dialoguelargevisible) return Pass::GoesOn;
    return untilOneEnds({tabRows, chooserRows, ownedCarRows, listRows<CarShop>, debtRows, inboxRows,
                         listRows<CarUpgrades>, listRows<CharacterUpgrades>, listRows<DeliveryUpgrades>});
}
