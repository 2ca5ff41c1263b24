/*
 * Takes the name for a new game, either on a grid of keys or in a text field. The flag
 * keyboardnormalkeyboard tells which of the two is in use, and hiding, changing over and
 * confirming all go by it. Each has a field of its own, so followDevice carries the text across
 * when the device changes. Confirming stores the name, asks about it and goes on to the choice of
 * courier; refusing returns to the same entry with its text intact.
 */
#include "interface/title/name_entry.h"

#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/text_entry.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"
#include "interface/title/character_choice.h"
#include "interface/title/title_menu.h"

namespace {

constexpr std::string_view textField = "keyentrykeyboard";

// Here the keyboard's icons mean that the keyboard is in use, and its keys must not type through the grid.
bool gridRestsUnderKeyboardIcons() {
    return engine().platform().isWindows() || engine().platform().development;
}

const std::string& randomName() {
    return chance().pick(texts().AllNHNameList);
}

// Replaces whatever was typed rather than adding to it.
void fillAtRandom(TextEntry& field) {
    field.setValue(randomName());
    sounds().PlayUISound(Sound::LetterTyped);
}

// The random name goes to the question and not into the field. If the player refuses it and
// confirms an empty field again, another is drawn.
std::string nameIn(const TextEntry& field) {
    return field.value().empty() ? randomName() : field.value();
}

} // namespace

void NameEntry::configure(Fields& fields) {
    fields.require("NHEntryField", NHEntryField);
    fields.require("NHEntryFieldKeyboard", NHEntryFieldKeyboard);
}

void NameEntry::create() {
    onClick("ShowKeyboardEntry", [this] { ShowKeyboardEntry(); });
    onClick("KeyBoardKeyPress", [this](clickdata* key) { KeyBoardKeyPress(key ? key->StringFTC : ""); });
    onClick("ConfirmKeyBoard", [this] { ConfirmKeyBoard(); });
    onClick("CancelKeyboard", [this] { CancelKeyboard(); });
    onClick("ConfirmKeyboardNormal", [this] { ConfirmKeyboardNormal(); });
    onClick("CancelKeyboardNormal", [this] { CancelKeyboardNormal(); });
    onClick("KeyboardNormalRandom", [this] { fillAtRandom(*NHEntryFieldKeyboard); });
}

void NameEntry::ShowKeyboardEntry() {
    keyboardopen = true;
    sounds().PlayUISound(Sound::PageOpen);
    titleMenu().showOptions(false);
    pages().ChangeWidgetEnable(titlePage, titleTexts, false);
    devices().RefreshIcon(false);
    wantsGrid() ? openGrid({}) : openTextField({});
}

void NameEntry::reopen() {
    ShowKeyboardEntry();
    // Must follow ShowKeyboardEntry, because opening the grid empties its field.
    NHEntryField->setValue(newgamenhsave);
}

// With "Oak" typed on the grid and the pad then put down, the text field opens with "Oak" in it.
// Nothing is touched when the right entry is already open.
bool NameEntry::followDevice() {
    // The icons, and with them the action set, change at once rather than at the next second's look.
    devices().RefreshIcon(false);
    const bool onGrid = !keyboardnormalkeyboard;
    if (wantsGrid() == onGrid) return false;
    std::string name = (onGrid ? NHEntryField : NHEntryFieldKeyboard)->value();
    // Has to come before the other entry opens: it hides the widget named by
    // keyboardnormalkeyboard, which the opening functions change.
    hideEntry();
    // hideEntry has cleared this, but the player is still entering a name.
    keyboardopen = true;
    onGrid ? openTextField(std::move(name)) : openGrid(std::move(name));
    return true;
}

// The grid is for a pad in use: one in the hands, or the one whose icons the settings ask for. A phone types on its
// screen otherwise, and a computer on its keyboard.
bool NameEntry::wantsGrid() const {
    // On a phone an active pad is not enough by itself; controllerenabled has to be set.
    if (engine().platform().isPhone()) return game().controllerenabled;
    return game().controllerenabled || engine().input().activePad() != nullptr;
}

void NameEntry::openGrid(std::string name) {
    keyboardnormalkeyboard = false;
    pages().ChangeWidgetEnable(titlePage, keyGrid, true, true);
    NHEntryField->setValue(std::move(name));
    focus(keyGrid).SetActive(true);
    focus(keyGrid).SelectOption("a", true);
}

void NameEntry::openTextField(std::string name) {
    keyboardnormalkeyboard = true;
    const bool onPhone = engine().platform().isPhone();
    pages().ChangeWidgetEnable(titlePage, textField, true, true);
    NHEntryFieldKeyboard->setValue(std::move(name));
    // On a phone the field is not focused from here, and the text shown with it differs too.
    if (!onPhone) NHEntryFieldKeyboard->setFocus(true);
    pages().ChangeLabelText(titlePage, "mobilekeyentry",
                            texts().FindText(onPhone ? "keyboardentry1" : "keyboardentry2"));
}

// "exit" and "accept" come before the test for keyboard icons, so they work even while the rest of
// the grid is at rest.
void NameEntry::KeyBoardKeyPress(const std::string& key) {
    if (key == "exit") return CancelKeyboard();
    if (key == "accept") return ConfirmKeyBoard();
    if (gridRestsUnderKeyboardIcons() && devices().CMode == controllermode::pc) return;

    if (key == "random") return fillAtRandom(*NHEntryField);
    if (key != "delete") return type(key == "space" ? " " : key);
    // With nothing to delete, the key makes no sound either.
    if (gridIsEmpty()) return;
    NHEntryField->deleteLast();
    sounds().PlayUISound(Sound::LetterDeleted);
}

void NameEntry::type(std::string_view text) {
    // At the longest length a further key does nothing and is silent.
    if (NHEntryField->length() >= miscinfo::longestNHName) return;
    NHEntryField->append(text);
    sounds().PlayUISound(Sound::LetterTyped);
}

bool NameEntry::gridIsEmpty() const {
    return NHEntryField->value().empty();
}

// Leaves keyboardnormalkeyboard as it was. The grid's focus group goes off whichever entry was in
// use.
void NameEntry::hideEntry() {
    pages().ChangeWidgetEnable(titlePage, keyboardnormalkeyboard ? textField : keyGrid, false);
    focus(keyGrid).SetActive(false);
    keyboardopen = false;
}

// Both cancel buttons end here. The typed text is dropped, and newgamenhsave stays as it was.
void NameEntry::leave() {
    sounds().PlayUISound(Sound::PageClose);
    titleMenu().showOptions(true);
    pages().ChangeWidgetEnable(titlePage, titleTexts, true);
    hideEntry();
}

void NameEntry::ConfirmKeyBoard() {
    startRoutine(ConfirmKeyBoardCor(nameIn(*NHEntryField)));
}

void NameEntry::ConfirmKeyboardNormal() {
    startRoutine(ConfirmKeyBoardCor(nameIn(*NHEntryFieldKeyboard)));
}

// The name is taken by value because the routine lives on across the question, long after its
// caller has returned.
Routine NameEntry::ConfirmKeyBoardCor(std::string name) {
    // Stored before the answer is known. After a refusal the next confirmation overwrites it.
    newgamenhsave = name;
    // The entry stays on the screen behind the question but does not count as open until the
    // player refuses.
    keyboardopen = false;
    // The keys that answer the question must not type into the field.
    NHEntryFieldKeyboard->setFocus(false);
    const Question question =
        acceptOrCancel(texts().FindText("confirmnh"), texts().FindText("confirmnh2") + "\n\n" + name);
    const Answer answer = co_await dialogue().ask(question);
    if (answer == Answer::Right) {
        hideEntry();
        characterChoice().OpenCharSelect(true);
    } else {
        keyboardopen = true;
        if (keyboardnormalkeyboard) NHEntryFieldKeyboard->setFocus(true);
    }
}
