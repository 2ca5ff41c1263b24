#include "playtest/bot/title.h"

#include "core/maingame.h"
#include "interface/saving/slot_list.h"
#include "interface/title/character_choice.h"
#include "interface/title/name_entry.h"
#include "interface/title/title_menu.h"
#include "playtest/bot/bot.h"
#include "playtest/screen.h"

namespace {

const std::string page(titlePage);

void awaitOptions(Bot& bot) {
    bot.waitFor("the title options", [] { return shownWidget(page, "start") && !values.IgnoreInput; });
    // After a quit, the game has yet to see that Confirm was let go.
    bot.step();
}

// It takes a random name by leaving the field empty.
void acceptName(Bot& bot) {
    bot.waitFor("the name entry", [] { return nameEntry().keyboardopen; });
    if (nameEntry().keyboardnormalkeyboard) {
        if (bot.usesTouch()) return bot.player().click(page, "fieldaccept");
        if (bot.player().hasPad()) return bot.player().press(Action::StartButton);
        // Return is the only key that confirms here.
        for (const bool down : {true, false}) {
            bot.player().hold(Key::Return, down);
            bot.step();
        }
    } else {
        if (!bot.usesTouch()) bot.player().press(Action::Up); // round to the row of commands
        bot.choose(NameEntry::keyGrid, "accept", Action::Left);
    }
}

void chooseCourierAndClockIn(Bot& bot) {
    bot.waitFor("the choice of courier", [] { return characterChoice().characterselectopen; });
    bot.choose(CharacterChoice::group, "char0", Action::Left);
    bot.answer();
    bot.waitFor("the house", [] { return values.GameState != gamestate::titlescreen; });
    bot.sitThroughScenes();
}

} // namespace

void beginNewGame(Bot& bot) {
    awaitOptions(bot);
    if (game().saveslotsopen == 0) bot.fail("finds no free slot");
    bot.choose(titleOptions, "start");
    acceptName(bot);
    bot.answer();
    chooseCourierAndClockIn(bot);
}

void continueGame(Bot& bot, int slot) {
    awaitOptions(bot);
    if (slot >= saveSlotCount || game().AllSaveData[slot].IsNew)
        bot.fail("finds no game in slot " + std::to_string(slot));
    bot.choose(titleOptions, "continue");
    bot.choose(SlotList::group, "loadbox" + std::to_string(slot));
    chooseCourierAndClockIn(bot);
}
