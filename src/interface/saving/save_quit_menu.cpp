/*
 * Runs the small menu that saves, or saves and quits to the title. While it is open it holds the
 * focus and the tabs are out of use, so each way out goes through CloseSQMenu, which reverses
 * that. Quitting then continues as a routine that waits while a notice is shown.
 */
#include "interface/saving/save_quit_menu.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "interface/dialogue/dialogue.h"
#include "interface/focus/focus_group.h"
#include "interface/input/touch_pad.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"
#include "interface/title/title_menu.h"

namespace {

constexpr double quittingSeconds = 3;

} // namespace

void SaveQuitMenu::create() {
    onClick("OpenSQMenu", [this] { OpenSQMenu(); });
    onClick("CloseSQMenu", [this] { CloseSQMenu(); });
    onClick("SQSaveOnly", [this] { SQSaveOnly(); });
    onClick("SQSaveQuit", [this] { SQSaveQuit(); });
}

void SaveQuitMenu::OpenSQMenu() {
    pages().ChangeWidgetEnable(menuPage, group, true);
    focus(group).SetActive(true);
    InGameMenu::setTabsInUse(false);
    sqmenuopen = true;
    focus(group).SelectOption("SaveOnly", true);
    sounds().PlayUISound(Sound::PageOpen);
    InGameMenu::hideTabPages();
}

void SaveQuitMenu::CloseSQMenu() {
    focus(group).SetActive(false);
    InGameMenu::setTabsInUse(true);
    pages().ChangeWidgetEnable(menuPage, group, false);
    sqmenuopen = false;
    sounds().PlayUISound(Sound::PageClose);
    pages().ChangeWidgetEnable(menuPage, "openclosewidget", true);
}

void SaveQuitMenu::SQSaveOnly() {
    game().SubmitMiscInfo();
    // The submenu is closed first, so the tabs are back in use before the "exit" click closes the
    // menu around it.
    CloseSQMenu();
    inGameMenu().MM1Click("exit", false);
    sounds().PlayUISound(Sound::Saved);
}

void SaveQuitMenu::SQSaveQuit() {
    CloseSQMenu();
    startRoutine(InGameQuit());
}

Routine SaveQuitMenu::InGameQuit() {
    // Input stays ignored through the wait, until the title page is up.
    values.IgnoreInput = true;
    dialogue().showNotice(texts().FindText("quitgame"), texts().FindText("shuttingdown"));
    // Submitted before the order is cleared and the state becomes the title screen.
    game().SubmitMiscInfo();
    music().StopMusic();
    touchPad().HideGamePad();
    co_await seconds(quittingSeconds);

    // The game is left only after the wait, so the notice covers the change to the title.
    inGameMenu().MM1Click("exit");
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
