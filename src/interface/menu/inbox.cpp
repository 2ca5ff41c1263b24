/*
 * Shows the saved messages a page at a time and opens one of them in the reader. A row on screen
 * becomes an index into save().Messages by adding messagewidgetscroll, the index of the top row.
 * OpenMessageWidget takes the focus from the tabs and read takes it from the list;
 * CloseMessageRead and MessageWidgetClose undo those steps in reverse. The page size is the number
 * of row holders the scene supplies.
 */
#include "interface/menu/inbox.h"

#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "interface/focus/focus_group.h"
#include "interface/menu/attention_marks.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view reader = "MessageRead";

std::string titleOf(const Gmessage& message) {
    return texts().FindText("mboxtitle", "%value", texts().FindText(message.title));
}

std::string senderOf(const Gmessage& message) {
    return texts().FindText("mboxfrom", "%value", texts().FindText(message.sender));
}

// Null for an index outside the list, which callers use as their test that a message exists. The
// pointer leads into the save itself, so a change made through it is a change to the saved
// message.
Gmessage* messageAt(int index) {
    return index >= 0 && index < std::ssize(save().Messages) ? &save().Messages[index] : nullptr;
}

} // namespace

void messageholder::configure(Fields& fields) {
    fields.require("title", title);
    fields.require("sendername", sendername);
    fields.require("NewText", NewText);
}

void messageholder::TurnOn(const Gmessage& message) {
    object().setActive(true);
    NewText->setActive(!message.hasbeenread);
    sendername->setText(senderOf(message));
    title->setText(titleOf(message));
}

void messageholder::TurnOff() {
    object().setActive(false);
}

void Inbox::configure(Fields& fields) {
    fields.require("MessageWidgetHolders", MessageWidgetHolders);
}

void Inbox::create() {
    game().messageAdded.connect(this, AdjustMessageEx);
    onClickValue("MessageWidgetScroll", [this](int direction) { MessageWidgetScroll(direction); });
    // Without a source the row is -1, which read ignores.
    onClick("MessageWidgetClick",
            [this](const clickdata* source) { read(source ? ParseString(source->StringFTC, "box") : -1); });
    onClick("MessageWidgetClose", [this] { MessageWidgetClose(); });
    onClick("CloseMessageRead", [this] { CloseMessageRead(); });
}

void Inbox::OpenMessageWidget() {
    messagewidgetopen = true;
    messagewidgetscroll = 0;
    pages().ChangeWidgetEnable(menuPage, group, true, true);
    InGameMenu::setTabsInUse(false);
    focus(group).SetActive(true);
    RefreshMessageWidget();
    focus(group).NewPageUp(false);
}

void Inbox::MessageWidgetClose() {
    sounds().PlayUISound(Sound::PageClose);
    reset();
    InGameMenu::setTabsInUse(true);
    // Reads messagewidgetopen, so it has to follow the reset above; called earlier, it would keep
    // the hint hidden.
    inGameMenu().MM1CloseOpenWidget();
}

void Inbox::RefreshMessageWidget() {
    pages().ChangeLabelText(menuPage, "nomessage", save().Messages.empty() ? texts().FindText("nomessage") : "");
    pages().ChangeButtonEnabled(menuPage, "mwidgetscrollleft", canScroll(-nextPage));
    pages().ChangeButtonEnabled(menuPage, "mwidgetscrollright", canScroll(nextPage));
    // Rows past the last message are switched off and cannot be selected. With eight rows, 11
    // messages and a scroll of 8, rows 0 to 2 show messages 8 to 10 and rows 3 to 7 are off.
    for (int row = 0; row < rowCount(); ++row) {
        const Gmessage* message = messageAt(row + messagewidgetscroll);
        message ? MessageWidgetHolders[row]->TurnOn(*message) : MessageWidgetHolders[row]->TurnOff();
        focus(group).SubEnable("box" + std::to_string(row), message != nullptr);
    }
}

bool Inbox::canScroll(int direction) const {
    // Forward needs a message just below the last row: with 11 messages and eight rows, index 8
    // exists from the first page, but index 16 does not from the second.
    return direction < 0 ? messagewidgetscroll > 0 : messageAt(messagewidgetscroll + rowCount()) != nullptr;
}

void Inbox::MessageWidgetScroll(int direction) {
    if (direction == 1 || direction == -1) return focus(group).DoScroll(direction);
    if ((direction != nextPage && direction != -nextPage) || !canScroll(direction)) return;
    // Only 10 and -10 get this far, so the division gives 1 or -1 and the top row moves by a whole
    // page. Starting from 0, it stays a multiple of the page size.
    messagewidgetscroll += direction / nextPage * rowCount();
    RefreshMessageWidget();
    direction > 0 ? focus(group).NewPageDownAlt(true) : focus(group).NewPageUpAlt(true);
}

void Inbox::read(int row) {
    // The negative row is caught before the scroll is added; at a scroll of 8, row -1 would
    // otherwise open message 7 from the page before.
    Gmessage* message = row < 0 ? nullptr : messageAt(row + messagewidgetscroll);
    if (!message) return;
    messagewidgetopen = false;
    messagereadopen = true;
    focus(group).SetActive(false);
    pages().ChangeWidgetEnable(menuPage, reader, true);
    sounds().PlayUISound(Sound::PageOpen);

    // Marked as read before AdjustMessageEx is called below, so that it sees the new state.
    message->hasbeenread = true;
    pages().ChangeLabelText(menuPage, "readtitle", titleOf(*message));
    pages().ChangeLabelText(menuPage, "readsender", senderOf(*message));
    pages().ChangeLabelText(menuPage, "readtext", texts().FindText(message->messagebody));
    AdjustMessageEx();
}

void Inbox::CloseMessageRead() {
    focus(group).SetActive(true);
    pages().ChangeWidgetEnable(menuPage, reader, false);
    messagewidgetopen = true;
    messagereadopen = false;
    // The list stayed on screen under the reader, and this redraw takes the new label off the
    // message just read.
    RefreshMessageWidget();
    sounds().PlayUISound(Sound::PageClose);
    AdjustMessageEx();
}

// Leaves the scroll alone, because OpenMessageWidget starts again from the top anyway.
void Inbox::reset() {
    messagewidgetopen = messagereadopen = false;
    focus(group).SetActive(false);
    for (const std::string_view widget : {group, reader}) pages().ChangeWidgetEnable(menuPage, widget, false);
}
