/*
 * Shows entries of the text table as pages and follows their links until the last one closes.
 * ShowTextBox fills the page and starts the routine TextBoxNext, which waits out the delay and
 * then the player, and either calls ShowTextBox for the linked entry or finishes. The flag
 * textboxpressnext joins the two ways of going on: Confirm and a click both clear it.
 */
#include "interface/dialogue/text_box.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "TextBoxParent";
constexpr std::string_view paging = "TextBoxNext";

// Hidden, they can't turn a page that is still in its reading delay.
void showNextControls(bool shown) {
    const bool byTouch = devices().touchOnly();
    pages().ChangeButtonVisible(page, "nexttextbut", shown);
    pages().ChangeWidgetEnable(page, "mobilewidget", shown && byTouch);
    pages().ChangeWidgetEnable(page, "textwidget", shown && !byTouch);
}

} // namespace

void TextBox::create() {
    onClick("TextBoxClose", [this] { TextBoxClose(); });
}

bool TextBox::isOpen() const {
    return game().TextDialogueOpen;
}

void TextBox::ShowTextBox(std::string_view keyname, float textdelay, std::string_view othertitle) {
    const textholder* entry = texts().FindTextObject(keyname);
    topPanel().TipBoxAdjust(true);
    pages().ChangeWidgetEnable(page, "TextBox", entry != nullptr);
    // An unknown key only hides the box. If none was open, `say` then ends at once.
    if (!entry) return;

    CurrentTextBox = entry;
    // Linked pages pass no other title, so from the second page on the entry's own speaker shows.
    const std::string title = othertitle.empty() ? entry->charport : std::string(othertitle);
    pages().ChangeLabelText(page, "texttitle", title);
    pages().ChangeWidgetEnable(page, "texttitleplate", !title.empty());
    pages().ChangeLabelText(page, "text", entry->maintext);
    game().TextDialogueOpen = true;
    textboxpressnext = true;
    showNextControls(false);
    sounds().PlayUISound(Sound::TextBoxPage);
    // The shared name lets a new page replace the old paging routine, so that two never wait for
    // the same press.
    stopRoutine(paging);
    startRoutine(TextBoxNext(textdelay), paging);
}

Routine TextBox::say(std::string keyname) {
    ShowTextBox(keyname);
    while (isOpen()) co_await endOfFrame();
}

Routine TextBox::TextBoxNext(float textdelay) {
    values.IgnoreInput = true;
    co_await seconds(textdelay);
    values.IgnoreInput = false;
    showNextControls(true);

    // A click ends this loop through TextBoxClose, Confirm through the line below.
    while (textboxpressnext) {
        if (controls().ButtonDown(Action::Confirm)) textboxpressnext = false;
        co_await endOfFrame();
    }
    spendPresses();

    const std::string& next = CurrentTextBox->keylink;
    // A link to an entry that doesn't exist ends the conversation like an empty one.
    if (!next.empty() && texts().FindTextObject(next))
        ShowTextBox(next);
    else
        finish();
}

void TextBox::finish() {
    pages().ChangeWidgetEnable(page, "TextBox", false);
    game().TextDialogueOpen = false;
    // The open flag is already false here, so the attached actions find the box closed.
    TextBoxCloseAction();
    TextBoxCloseAction.clear();
    sounds().PlayUISound(Sound::TextBoxClose);
    topPanel().TipBoxAdjust(false);
}

void TextBox::reset() {
    stopRoutine(paging);
    // On a reset the attached actions are dropped without being run.
    TextBoxCloseAction.clear();
    textboxpressnext = false;
    pages().ChangeWidgetEnable(page, "TextBox", false);
}
