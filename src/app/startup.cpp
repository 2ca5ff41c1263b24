/*
 * Brings the window, pages, widgets and labels into their opening state and then starts the
 * lasting routines. The order counts: pages load their text and are opened first, widgets are
 * hidden after that, and the routines start when the screen is ready. Later code switches single
 * widgets back on as they are needed.
 */
#include "app/startup.h"

#include "app/ticks.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_atlas.h"
#include "interface/input/devices.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "interface/title/title_menu.h"
#include "town/gps/gps_guide.h"

namespace {

// The texts are numbered from 0, so this reads "drivehelp0" to "drivehelp4".
constexpr int driveHelpParagraphs = 5;

void setUpWindow() {
    Window& window = engine().window();
    window.setFullScreen(game().Settings.FullScreen);
    // The icon is a rectangle within one of the atlas's page files, hence the file, the position
    // and the size. If the atlas has no such sprite, no icon is set.
    if (const Sprite* icon = engine().sprites().find("app_icon"))
        window.setIcon(engine().sprites().pageFiles()[icon->page], icon->x, icon->y, {icon->width, icon->height});
}

void openPages() {
    // Goes over all pages, including those that stay closed for now.
    for (menuparent* page : pages().all()) page->LoadText();
    // These stay open for good; only their widgets come and go.
    for (const char* page : {"TextBoxParent", "AreaWarpParent", "FadeToBlackParent", "SM1"})
        pages().SetMenuParentActive(page);
    // showPlayScreen in game_begin.cpp shows the pad again when play begins.
    touchPad().HideGamePad();
    pages().SetMenuParentActive(titlePage, true, true);
}

void hide(std::string_view page, std::initializer_list<std::string_view> widgets) {
    for (const std::string_view widget : widgets) pages().ChangeWidgetEnable(page, widget, false);
}

// A page can only find what is switched on in the scene, so all of these begin switched on.
void hideWidgets() {
    hide("TextBoxParent", {"TextBox"});
    hide("AreaWarpParent", {"AreaWarp", "RewardBox", "pillbox"});
    hide("FadeToBlackParent", {"FadeToBlack"});
    hide("SM1", {"mm1widget", "mm1open", "statuswidget", "rewardcon", "VehicleS1", "CharacterS1", "DebtPayS1",
                 "MessageSelect", "MessageRead", "SaveQuitMenuX"});
    hide("Orders", {"OrderWait", "ShowOrder"});
    hide("DriveControl", {"DriveWidget"});
    hide("TopPanel", {"DriveWidget1", "OrderWidget1", "TipsWidget", "DropOffWidget", "AddressWidget", "AddressRead",
                      "CSWidget", "DHFinal"});
    hide(titlePage, {"saveload", "CharacterSelect", "keyentrygamepad", "keyentrykeyboard"});
    // The badges are made invisible through their alpha and stay enabled, unlike the widgets
    // above.
    for (const char* badge :
         {"deliverex", "messageex", "menuex", "upgrademenux", "upgrademenusecond", "debtmenuex1", "debtmenuex2"})
        pages().ChangeSpriteAlpha("SM1", badge, 0);
}

void fillLabels() {
    pages().ChangeLabelText("SM1", "entertext", texts().FindText("enter"));
    std::string help;
    // The blank line goes in front of each paragraph but the first, so the help neither begins nor
    // ends with one.
    for (int i = 0; i < driveHelpParagraphs; ++i)
        help += (i > 0 ? "\n\n" : "") + texts().FindText("drivehelp" + std::to_string(i));
    pages().ChangeLabelText("DriveHelpScreen", "dhtext", help);
}

} // namespace

void Startup::start() {
    setUpWindow();
    openPages();
    hideWidgets();
    gps().AdjustGPSView(true);
    fillLabels();

    // The routines in ticks.cpp loop without end, so they are started side by side here and not
    // waited for one after another.
    startRoutine(titleMenu().InitialStartCor());
    startRoutine(UpdateCor());
    startRoutine(OneMinuteTick());
    startRoutine(OneSecondTick());
    startRoutine(devices().HideCursorCor());
}
