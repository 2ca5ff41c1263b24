/*
 * Tells whether the game is whole, in three ways. The check of a frame only reads the game's
 * flags, so it can run in the middle of anything; the check of the saves reads the files
 * themselves; and the check for rest plays, using the bot to sit through scenes and to work the
 * menu.
 */
#include "playtest/monkey/checks.h"

#include "core/maingame.h"
#include "delivery/orders/stacked_offer.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "interface/focus/focus_group.h"
#include "interface/menu/in_game_menu.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/menu.h"
#include "playtest/failure.h"
#include "playtest/screen.h"
#include "town/figures/mc_move.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// What may be seen while the courier simply walks about. Anything else counts as left open, so a
// new page or button of ordinary play has to be added here.
constexpr std::string_view pagesOfPlay[] = {"TopPanel", "SM1", "AreaWarpParent", "MobileDPad"};
constexpr std::string_view buttonsOfPlay[] = {"enterbutton", "opendeliver", "opencustum", "openmenu",
                                              "left",        "right",       "up",         "down"};

// Empty when there is none.
std::string leftover() {
    // Returns at the first thing found, so the message names one leftover even when there are
    // several.
    for (const Widget* widget : ui().widgetsOnScreen())
        if (const std::string page = pageOf(widget->object()); std::ranges::count(pagesOfPlay, page) == 0)
            return fmt::format("{}/{} on the screen", page, widget->object().name());
    // A page that belongs to play may still show a button that doesn't, so buttons are checked by
    // their own names too.
    for (const ReachableButton& button : reachableButtons())
        if (std::ranges::count(buttonsOfPlay, button.name) == 0)
            return fmt::format("the button {}/{} on the screen", button.page, button.name);
    for (const auto& [name, group] : feature<FocusGroups>().ControlSelectMenus)
        if (group->isactive) return "the focus in " + name;
    if (!game().clockRuns()) return "the clock stopped";
    if (!courier().takesInput() || !courier().object().isActive()) return "the courier unable to walk";
    if (!canClick("SM1", "openmenu")) return "no menu button";
    return {};
}

} // namespace

void expectSoundFrame() {
    // Written as a negation so that a NaN, if the type allows one, fails as well: it is neither
    // below zero nor at least zero.
    if (!(save().XXMoney >= 0)) throw Failure(fmt::format("the money is {}", save().XXMoney));

    const maingame& state = game();
    // Modes that shut each other out. The last two leave out their ordinary overlaps: dialogue
    // within a story scene, a door visit or a freshness game is part of that mode and no chat, and
    // an area move within a story scene or the drive doesn't count by itself.
    const std::pair<const char*, bool> modes[] = {
        {"the title", values.GameState == gamestate::titlescreen},
        {"the menu", state.MainMenuOpen},
        {"the order screen", values.GameState == gamestate::startdeliver},
        {"a stacked offer", stackedOffer().isShown()},
        {"the prep game", values.GameState == gamestate::prepgame},
        {"a freshness game", state.pufgrunning},
        {"the drive", values.GameState == gamestate::driving},
        {"a door visit", state.fooddropprogress},
        {"the plot menu", state.nccustumopen},
        {"the furnishing menu", state.housecopen},
        {"a story scene", state.StoryMode},
        {"a chat", state.TextDialogueOpen && !state.StoryMode && !state.fooddropprogress && !state.pufgrunning},
        {"an area move", state.AreaWarpInProgress && !state.StoryMode && values.GameState != gamestate::driving}};
    const char* first = nullptr;
    for (const auto& [mode, isOn] : modes) {
        // Having no mode on is fine. With the menu open during the drive, `first` is "the menu"
        // when the loop reaches the drive, and the message names both.
        if (isOn && first) throw Failure(fmt::format("{} and {} are under way at once", first, mode));
        if (isOn) first = mode;
    }
}

void expectSavesLoad() {
    // Reads from the data folder, since the copy in memory can be whole when its file isn't.
    // Memory only tells which slots are in use.
    SaveFiles files(engine().platform().dataFolder);
    for (int slot = 0; slot < saveSlotCount; ++slot)
        if (!game().AllSaveData[slot].IsNew && !files.readSlot(slot))
            throw Failure(fmt::format("the file of slot {} does not load", slot));
}

void expectAllAtRest(Bot& bot) {
    // Must come first, or a scene still running would be reported as a leftover.
    bot.sitThroughScenes();
    if (const std::string found = leftover(); !found.empty()) bot.fail("comes home to find " + found);
    // After the search, so that the menu's own page isn't found by it. Closing it again leaves the
    // game as the search saw it.
    openMenu(bot);
    closeMenu(bot);
}
