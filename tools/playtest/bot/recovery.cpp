/*
 * Brings the game from an unknown state to a known one by going back a page at a time until it is
 * in play or at the title options. The rest builds on that: from the title a saved game is
 * resumed, the menu is reached by making deliveries until it may open, and the title is reached by
 * saving and quitting through that menu.
 */
#include "playtest/bot/recovery.h"

#include "core/maingame.h"
#include "interface/menu/in_game_menu.h"
#include "interface/menu/settings_page.h"
#include "interface/title/name_entry.h"
#include "interface/title/title_menu.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/title.h"
#include "playtest/screen.h"

#include <algorithm>

namespace {

// What the pages call their way back.
constexpr std::string_view backButtons[] = {"exit",      "cancel",      "leftbutton",  "menuback",     "readclose",
                                            "fieldexit", "messageexit", "CloseSQMenu", "nhcancelfinal"};

// A chooser names its own close button, so that name counts only while the chooser is open.
bool leadsBack(const ReachableButton& button) {
    const Chooser* chooser = inGameMenu().openChooser();
    return std::ranges::count(backButtons, button.name) > 0 || (chooser && button.name == chooser->close);
}

// Taps the first match and stops, because the page may change under the other buttons. With no
// match it does nothing.
void tapBack(Bot& bot) {
    for (const ReachableButton& button : reachableButtons())
        if (leadsBack(button)) return bot.player().click(button.pixel);
}

// In the name entry, Cancel would type an x or delete a letter.
void leaveNameEntry(Bot& bot) {
    // Down for one frame and up for the next, so that the game sees a whole key press.
    for (const bool down : {true, false}) {
        bot.player().hold(Key::Escape, down);
        bot.step();
    }
}

// The order matters. The disconnect pause is dealt with before anything beneath it, and dialogue
// text without a large box is read on instead of cancelled. Touch comes before the name entry,
// whose Escape key is for play without touch.
void goOnePageBack(Bot& bot) {
    if (game().disconnectpause)
        bot.use(Action::Confirm, "DisconnectPause", "resume");
    else if (game().TextDialogueOpen && !game().dialoguelargevisible)
        bot.readOn();
    else if (bot.usesTouch())
        tapBack(bot);
    else if (nameEntry().keyboardopen)
        leaveNameEntry(bot);
    else
        bot.player().press(Action::Cancel);
}

bool isAtTitleOptions() {
    return values.GameState == gamestate::titlescreen && !values.IgnoreInput && !game().dialoguelargevisible &&
           !titleMenu().creditsopen && !settingsPage().SettingsOpen && shownWidget(std::string(titlePage), "start");
}

// Open dialogue text still counts as play here, which is why mayOpenMenu tests for it separately.
bool isInPlay() {
    const maingame& state = game();
    const bool isAway = values.GameState == gamestate::titlescreen || values.GameState == gamestate::menus;
    return !isAway && !state.disconnectpause && !state.dialoguelargevisible && !state.nccustumopen && !state.housecopen;
}

void backOut(Bot& bot) {
    bot.keepAt(
        "play or the title options", [] { return isInPlay() || isAtTitleOptions(); }, [&] { goOnePageBack(bot); });
}

} // namespace

void resumeAnyGame(Bot& bot) {
    // Starts at the current slot and wraps round: with 3 slots and slot 2 current, it tries 2, 0
    // and 1. A new game begins only when all of them are empty.
    for (int i = 0; i < saveSlotCount; ++i) {
        const int slot = (game().SaveSlot + i) % saveSlotCount;
        if (!game().AllSaveData[slot].IsNew) return continueGame(bot, slot);
    }
    beginNewGame(bot);
}

void returnToPlay(Bot& bot) {
    backOut(bot);
    if (isAtTitleOptions()) resumeAnyGame(bot);
}

bool mayOpenMenu() {
    const maingame& state = game();
    const bool onFoot = values.GameState == gamestate::maingame || values.GameState == gamestate::dropoff;
    return onFoot && isInPlay() && state.CanOpenMenu && !values.IgnoreInput && !state.TextDialogueOpen &&
           !state.StoryMode && !state.fooddropprogress && canClick("SM1", "openmenu");
}

void playOnToMenu(Bot& bot) {
    returnToPlay(bot);
    do {
        if (!bot.playUntil(mayOpenMenu, [&] { deliver(bot); })) bot.fail("cannot open the menu after a run");
        // What was pressed last may yet take the chance away.
        bot.step();
    } while (!mayOpenMenu());
    // Reached only when the menu could be opened both at the end of a run and one frame later.
    openMenu(bot);
}

void returnToTitle(Bot& bot) {
    backOut(bot);
    // A game that was left at the title has nothing in play to save.
    if (isAtTitleOptions()) return;
    playOnToMenu(bot);
    saveAndQuit(bot);
}
