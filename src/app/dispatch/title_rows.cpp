/*
 * Turns presses into actions on the title page and in the name entry that follows it. The title
 * section goes through the main options, the credits, the save slots and the choice of courier,
 * and each block looks at its own open or active flag first. The two sections exclude each other
 * through keyboardopen: while it is set, the title rows stand aside and the name entry serves
 * either a text field or a grid of keys.
 */
#include "app/dispatch/sections.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "engine/platform/random.h"
#include "interface/input/controls.h"
#include "interface/saving/slot_list.h"
#include "interface/title/character_choice.h"
#include "interface/title/name_entry.h"
#include "interface/title/title_menu.h"

namespace {

using enum Action;

// Pairs the name of a title option with the click handler that it calls. Confirm on an option that
// isn't listed here calls nothing, though the press is spent.
constexpr std::pair<std::string_view, std::string_view> titleHandlers[] = {
    {"start", "ShowKeyboardEntry"}, {"continue", "OpenSaveLoad"}, {"settings", "OpenSettingsOne"},
    {"credits", "OpenCreditsMenu"}, {"quit", "QuitGameMM"},
};

Pass optionRows() {
    ControllerSelectParent& options = focus(titleOptions);
    if (!options.isactive) return Pass::GoesOn;
    if (pressedOnce(Confirm)) {
        for (const auto& [option, handler] : titleHandlers) {
            if (option != options.SelectedOption) continue;
            clickHandlers().call(handler);
            // Ends the pass so that a page which the handler has just opened isn't served with
            // presses of the same frame.
            return Pass::Ends;
        }
    }
    scrollOn({Up, Down}, options);
    return Pass::GoesOn;
}

Pass creditsRows() {
    // pressedNow still sees a Confirm that optionRows has spent earlier in this frame.
    if (titleMenu().creditsopen && pressedNow(Confirm, Cancel, StartButton)) titleMenu().CloseCreditMenu();
    return Pass::GoesOn;
}

Pass slotRows() {
    SlotList& list = slotList();
    if (!list.mmsaveloadopen) return Pass::GoesOn;
    ControllerSelectParent& slots = focus(SlotList::group);
    scrollOn({Up, Down}, slots);
    // Read after the scrolling, so the buttons below act on the selection as scrolling left it.
    // "loadbox2" gives slot 2; an option without such a number leaves it empty, and then Confirm
    // closes the list and TopButton does nothing.
    const std::optional<int> slot = optionNumber(slots, "loadbox");
    if (pressedNow(Cancel))
        list.CloseSaveLoad();
    else if (pressedOnce(Confirm))
        slot ? list.SaveLoadClick(*slot) : list.CloseSaveLoad();
    else if (pressedOnce(TopButton) && slot)
        list.SaveLoadStartDelete(*slot);
    return Pass::GoesOn;
}

Pass courierChoiceRows() {
    CharacterChoice& choice = characterChoice();
    if (!choice.characterselectopen) return Pass::GoesOn;
    ControllerSelectParent& options = focus(CharacterChoice::group);
    if (pressedOnce(Cancel) || keyDown(Key::Escape)) {
        choice.CharSelectCancel();
        return Pass::Ends;
    }
    if (pressedOnce(Confirm, StartButton)) {
        // "char1" gives look 1, while "exit" has no number and so cancels.
        const std::optional<int> look = optionNumber(options, "char");
        look ? choice.CharSelectClick(*look) : choice.CharSelectCancel();
        return Pass::Ends;
    }
    // The directions are tested one by one, not as alternatives, so the last that applies has the
    // final say: Left and Down in one frame finish with "exit". Up does something only from
    // "exit", where it goes to a look drawn by chance.
    if (pressedOnce(Left)) options.SelectOption("char0", true);
    if (pressedOnce(Right)) options.SelectOption("char1", true);
    if (pressedOnce(Down)) options.SelectOption("exit", true);
    if (pressedOnce(Up) && options.SelectedOption == "exit")
        options.SelectOption("char" + std::to_string(chance().range(0, 2)), true);
    return Pass::GoesOn;
}

Pass keyGridRows() {
    NameEntry& entry = nameEntry();
    ControllerSelectParent& keys = focus(NameEntry::keyGrid);
    if (keyDown(Key::Escape)) {
        entry.KeyBoardKeyPress("exit");
        return Pass::Ends;
    }
    if (pressedNow(StartButton)) {
        entry.ConfirmKeyBoard();
        return Pass::Ends;
    }
    // Comes before the moves, so Confirm together with a direction types the key that was selected
    // when the frame began.
    if (pressedOnce(Confirm)) entry.KeyBoardKeyPress(keys.selected()->MyClickData->StringFTC);
    if (pressedOnce(Up)) keys.SelectOption(keys.selected()->ScrollUp->idname, true);
    if (pressedOnce(Down)) keys.SelectOption(keys.selected()->ScrollDown->idname, true);
    if (pressedOnce(Left)) keys.SelectOption(keys.selected()->ScrollLeft->idname, true);
    if (pressedOnce(Right)) keys.SelectOption(keys.selected()->ScrollRight->idname, true);
    // The open flag is asked again because a key press above may have changed it since
    // nameEntrySection looked. Going back in an empty grid leaves the entry; otherwise it deletes.
    if (entry.keyboardopen && (pressedNow(Cancel) || keyDown(Key::Backspace)))
        entry.KeyBoardKeyPress(entry.gridIsEmpty() ? "exit" : "delete");
    return Pass::GoesOn;
}

Pass textFieldRows() {
    if (keyDown(Key::Escape))
        nameEntry().CancelKeyboardNormal();
    else if (pressedNow(StartButton) || keyDown(Key::Return))
        nameEntry().ConfirmKeyboardNormal();
    else
        return Pass::GoesOn;
    return Pass::Ends;
}

} // namespace

Pass titleSection() {
    if (values.GameState != gamestate::titlescreen || game().dialoguelargevisible || nameEntry().keyboardopen)
        return Pass::GoesOn;
    return untilOneEnds({optionRows, creditsRows, slotRows, courierChoiceRows});
}

Pass nameEntrySection() {
    NameEntry& entry = nameEntry();
    if (!entry.keyboardopen) return Pass::GoesOn;
    if (entry.followDevice()) {
        // The press that brings up the other entry only brings it up: it neither types nor answers.
        spendPresses();
        return Pass::Ends;
    }
    return entry.keyboardnormalkeyboard ? textFieldRows() : keyGridRows();
}
