/*
 * Lets the player pick a courier, with every look walking on the spot in turning directions, and
 * then begins the game. A click sets the look at once and asks for confirmation; refusing returns
 * to the page, which has stayed open. CharSelectNewGame remembers where the player came from, and
 * so decides both which game begins and where cancelling leads. The animation runs as a named
 * routine for as long as characterselectopen is true.
 */
#include "interface/title/character_choice.h"

#include "core/animation/looks.h"
#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/platform/random.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/pages.h"
#include "interface/saving/slot_list.h"
#include "interface/title/name_entry.h"
#include "interface/title/player_look.h"
#include "interface/title/title_menu.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view previewRoutine = "CharSelectAnimCor";
constexpr std::string_view previewDirections = "drul";
constexpr int picturesPerStride = 4;
// 15 pictures of 0.2004 seconds make about three seconds in each direction, and about twelve for
// the whole turn.
constexpr int picturesPerDirection = 15;
constexpr double secondsPerPicture = 0.2004;

} // namespace

void CharacterChoice::create() {
    // Everything but 1 becomes 0, so the look is a valid index into the tables.
    onClickValue("CharSelectClick", [this](int look) { CharSelectClick(look == 1 ? 1 : 0); });
    onClick("CharSelectCancel", [this] { CharSelectCancel(); });
}

void CharacterChoice::OpenCharSelect(bool fromnewgame) {
    pages().ChangeWidgetEnable(titlePage, titleTexts, false);
    focus(group).SetActive(true);
    pages().ChangeWidgetEnable(titlePage, group, true);
    // After a refused question the page is still open. The player's selection and the running
    // animation are then left alone.
    if (!characterselectopen) {
        focus(group).SelectOption(fmt::format("char{}", chance().range(0, 2)), true);
        // After a quick close and reopen the old routine may still be asleep. It would wake to a
        // true flag and run beside the new one.
        stopRoutine(previewRoutine);
        startRoutine(CharSelectAnimCor(), previewRoutine);
    }
    characterselectopen = true;
    sounds().PlayUISound(Sound::PageOpen);
    CharSelectNewGame = fromnewgame;
}

Routine CharacterChoice::CharSelectAnimCor() {
    // The flag is set only after this routine has been started, so the first test of it has to
    // wait.
    co_await frames(2);
    for (int tick = 0; characterselectopen; ++tick) {
        // At tick 17 the direction is 17 / 15 = 1, which is 'r', and the picture is 17 % 4 + 1 =
        // 2. The stride runs on across a turn, as 15 is no multiple of 4.
        const char direction = previewDirections[tick / picturesPerDirection % previewDirections.size()];
        for (std::size_t look = 0; look < MCCharBase.size(); ++look)
            pages().ChangeSprite(titlePage, fmt::format("charsprite{}", look),
                                 fmt::format("{}_{}{}", MCCharBase[look], direction, tick % picturesPerStride + 1));
        co_await seconds(secondsPerPicture);
    }
}

void CharacterChoice::CharSelectClick(int charid) {
    playerLook().SetMCType(charid, 0);
    startRoutine(CharSelectCor());
}

Routine CharacterChoice::CharSelectCor() {
    const Question question = acceptOrCancel(texts().FindText("charselect"), texts().FindText("charselecttitle"));
    const Answer answer = co_await dialogue().ask(question);
    if (answer != Answer::Right) {
        // Passes the same flag back in, so the page still knows where the player came from.
        OpenCharSelect(CharSelectNewGame);
        co_return;
    }
    close();
    // A new game takes the confirmed name along; a continued one relies on the slot chosen in the
    // list.
    if (CharSelectNewGame)
        clickHandlers().callWithWord("StartNewGame", nameEntry().newgamenhsave);
    else
        clickHandlers().call("BeginGame");
}

void CharacterChoice::CharSelectCancel() {
    close();
    sounds().PlayUISound(Sound::PageClose);
    CharSelectNewGame ? nameEntry().reopen() : slotList().OpenSaveLoad();
}

void CharacterChoice::close() {
    // Ends the animation the next time it wakes, not at once.
    characterselectopen = false;
    focus(group).SetActive(false);
    pages().ChangeWidgetEnable(titlePage, group, false);
}
