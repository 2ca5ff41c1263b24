/*
 * Shows the save notice when the game reports a save's outcome and hides it after three seconds.
 */
#include "interface/saving/save_notice.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/pages/pages.h"

namespace {

constexpr double noticeSeconds = 3;

void setNotice(std::string text) {
    // An empty text hides the widget.
    pages().ChangeWidgetEnable("TopPanel", "savenotice", !text.empty());
    pages().ChangeLabelText("TopPanel", "savetext", std::move(text));
}

} // namespace

void SaveNotice::create() {
    game().saved.connect(this, [this](bool written) { announce(written); });
}

void SaveNotice::start() {
    setNotice({});
}

void SaveNotice::announce(bool written) {
    setNotice(texts().FindText(written ? "savetext" : "savefailed"));
    // A second result during the notice changes its text but not its time: arriving after two
    // seconds, it shows for one.
    if (!savetextshow) startRoutine(ShowSaveText());
}

Routine SaveNotice::ShowSaveText() {
    savetextshow = true;
    co_await seconds(noticeSeconds);
    setNotice({});
    savetextshow = false;
}
