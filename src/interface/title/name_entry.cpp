#include "interface/title/name_entry.h"

#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/engine.h"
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

bool typesOnKeyboard() {
    return engine().platform().isWindows() || engine().platform().development;
}

const std::string& randomName() {
    return chance().pick(texts().AllNHNameList);
}

void fillAtRandom(TextEntry& field) {
    field.setValue(randomName());
    sounds().PlayUISound(Sound::LetterTyped);
}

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
    keyboardnormalkeyboard = !game().controllerenabled && (typesOnKeyboard() || engine().platform().isPhone());
    keyboardnormalkeyboard ? openTextField() : openGrid();
}

void NameEntry::reopen() {
    ShowKeyboardEntry();
    NHEntryField->setValue(newgamenhsave);
}

void NameEntry::openGrid() {
    pages().ChangeWidgetEnable(titlePage, keyGrid, true, true);
    NHEntryField->setValue({});
    focus(keyGrid).SetActive(true);
    focus(keyGrid).SelectOption("a", true);
}

void NameEntry::openTextField() {
    const bool onPhone = engine().platform().isPhone();
    pages().ChangeWidgetEnable(titlePage, textField, true, true);
    NHEntryFieldKeyboard->setValue({});
    if (!onPhone) NHEntryFieldKeyboard->setFocus(true);
    pages().ChangeLabelText(titlePage, "mobilekeyentry",
                            texts().FindText(onPhone ? "keyboardentry1" : "keyboardentry2"));
}

void NameEntry::KeyBoardKeyPress(const std::string& key) {
    if (key == "exit") return CancelKeyboard();
    if (key == "accept") return ConfirmKeyBoard();
    if (typesOnKeyboard() && devices().CMode == controllermode::pc) return;

    if (key == "random") return fillAtRandom(*NHEntryField);
    if (key != "delete") return type(key == "space" ? " " : key);
    if (gridIsEmpty()) return;
    NHEntryField->deleteLast();
    sounds().PlayUISound(Sound::LetterDeleted);
}

void NameEntry::type(std::string_view text) {
    if (NHEntryField->length() >= miscinfo::longestNHName) return;
    NHEntryField->append(text);
    sounds().PlayUISound(Sound::LetterTyped);
}

bool NameEntry::gridIsEmpty() const {
    return NHEntryField->value().empty();
}

void NameEntry::hideEntry() {
    pages().ChangeWidgetEnable(titlePage, keyboardnormalkeyboard ? textField : keyGrid, false);
    focus(keyGrid).SetActive(false);
    keyboardopen = false;
}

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

Routine NameEntry::ConfirmKeyBoardCor(std::string name) {
    newgamenhsave = name;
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
