/*
 * Collects typed characters while focused and mirrors them in the label. Changes to the value or
 * the focus end in `show`, which sets both text and caret.
 */
#include "engine/ui/text_entry.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"

namespace {

constexpr int blinkFrames = 30;

bool isTypable(std::string_view character) {
    // Without the cast, bytes from 0x80 up could be negative and fail the test, which would shut
    // out characters beyond ASCII.
    const auto first = static_cast<unsigned char>(character.front());
    return first >= ' ' && first != 0x7f && first != '[' && first != ']';
}

} // namespace

void TextEntry::configure(Fields& fields) {
    fields.require("label", label);
    fields.read("maxLength", maxLength);
    fields.read("takesFocus", takesFocus);
}

void TextEntry::create() {
    claimClicks(*this);
    show();
}

void TextEntry::setValue(std::string value) {
    // Taken as it is, without the filter and the limit of `append`.
    typed = std::move(value);
    show();
}

int TextEntry::length() const {
    return characterCount(typed);
}

void TextEntry::append(std::string_view text) {
    for (const std::string_view character : splitCharacters(text))
        if (isTypable(character) && length() < maxLength) typed += character;
    show();
}

void TextEntry::deleteLast() {
    dropLastCharacter(typed);
    show();
}

void TextEntry::setFocus(bool on) {
    // The input hears only of real changes, so disabling an entry without focus doesn't switch
    // text entry off.
    if (std::exchange(focused, on) != on) engine().input().setTextEntry(on);
    framesFocused = 0;
    show();
}

void TextEntry::update() {
    if (!focused) return;
    ++framesFocused;
    if (engine().input().wasTyped(Key::Backspace)) deleteLast();
    // Runs even when nothing was typed, since its `show` makes the caret blink.
    append(engine().input().typedText());
}

void TextEntry::show() {
    if (!label) return;
    label->setText(typed);
    label->setCaretShown(focused && framesFocused / blinkFrames % 2 == 0);
}
