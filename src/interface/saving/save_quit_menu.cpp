#include "interface/saving/save_quit_menu.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"
#include "interface/title/title_menu.h"

namespace {

constexpr std::string_view page = "SM1";
constexpr std::string_view tabs = "mm1widget";
constexpr double quittingSeconds = 3;

void closeInGameMenu() {
    clickHandlers().callWithWord("MM1Click", "exit");
}

} // namespace

void SaveQuitMenu::create() {
    onClick("OpenSQMenu", [this] { OpenSQMenu(); });
    onClick("CloseSQMenu", [this] { CloseSQMenu(); });
    onClick("SQSaveOnly", [this] { SQSaveOnly(); });
    onClick("SQSaveQuit", [this] { SQSaveQuit(); });
}

void SaveQuitMenu::OpenSQMenu() {
    pages().ChangeWidgetEnable(page, group, true);
    focus(group).SetActive(true);
    focus(tabs).SetActive(false);
    sqmenuopen = true;
    focus(tabs).DisableAllButton();
    focus(group).SelectOption("SaveOnly", true);
    sounds().PlayUISound(Sound::PageOpen);
    for (const char* widget : {"statuswidget", "rewardcon", "MessageSelect"})
        pages().ChangeWidgetEnable(page, widget, false);
}

void SaveQuitMenu::CloseSQMenu() {
    focus(group).SetActive(false);
    focus(tabs).SetActive(true);
    pages().ChangeWidgetEnable(page, group, false);
    focus(tabs).EnableAllButtons();
    sqmenuopen = false;
    sounds().PlayUISound(Sound::PageClose);
    pages().ChangeWidgetEnable(page, "openclosewidget", true);
}

void SaveQuitMenu::SQSaveOnly() {
    game().SubmitMiscInfo();
    CloseSQMenu();
    game().mm1soundplay = false;
    closeInGameMenu();
    game().mm1soundplay = true;
    sounds().PlayUISound(Sound::Saved);
}

void SaveQuitMenu::SQSaveQuit() {
    CloseSQMenu();
    startRoutine(InGameQuit());
}

Routine SaveQuitMenu::InGameQuit() {
    values.IgnoreInput = true;
    dialogue().showNotice(texts().FindText("quitgame"), texts().FindText("shuttingdown"));
    game().SubmitMiscInfo();
    music().StopMusic();
    touchPad().HideGamePad();
    co_await seconds(quittingSeconds);

    closeInGameMenu();
    values.GameState = gamestate::titlescreen;
    game().CurrentOrder.clear();
    game().hascurrentoder = false;
    dialogue().close(true);
    touchPad().HideGamePad();

    pages().SetMenuParentActive(titlePage);
    pages().ChangeWidgetEnable(titlePage, titleTexts, true);
    titleMenu().offerOptions();
    values.IgnoreInput = false;
    titleMenu().playMusic();
}
