/*
 * Runs the title page from launch until the player picks an option. The opening routine types the
 * name, waits for the game's data and for the platform's services with input ignored, and then
 * offers the options. Which options can be chosen follows from the number of free slots, and is
 * worked out again whenever the game reports its slots read. The credits and the quit question
 * branch off from there.
 */
#include "interface/title/title_menu.h"

#include "core/audio/music.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "core/util/links.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "interface/dialogue/dialogue.h"
#include "interface/effects/fades.h"
#include "interface/focus/focus_group.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view creditsPage = "CreditsPanel";
constexpr float secondsPerLetter = 0.26F;
constexpr int silently = -1;
constexpr double pauseAfterTitle = 0.5;
// About three seconds at 60 frames a second.
constexpr int mostFramesForServices = 179;

// saveslotsopen counts the free slots. Of four, 4 free allow only "start", 0 free only "continue",
// and 1 to 3 both.
void enableOptionsBySlots() {
    focus(titleOptions).SubEnable("start", game().saveslotsopen > 0);
    focus(titleOptions).SubEnable("continue", game().saveslotsopen < saveSlotCount);
}

} // namespace

// On other builds the flag stays as it is, and the opening routine waits for it.
void StartAPI() {
    if (values.BuildVersion == buildversion::google || values.BuildVersion == buildversion::apple)
        values.APIInited = true;
}

std::string buildtext() {
    return "Build " + std::to_string(values.BuildText);
}

void TitleMenu::configure(Fields& fields) {
    fields.require("supportAddress", supportAddress);
}

void TitleMenu::create() {
    game().slotsRead.connect(this, enableOptionsBySlots);
    onClick("OpenCreditsMenu", [this] { OpenCreditsMenu(); });
    onClick("CloseCreditMenu", [this] { CloseCreditMenu(); });
    onClick("QuitGameMM", [this] { QuitGameMM(); });
    onClick("OpenUrlClick", [](clickdata* link) { OpenOtherUrl(link ? link->StringFTC : ""); });
    onClick("OpenSupportEmail", [this] { OpenOtherUrl("mailto:" + supportAddress + "?subject=Support%20Request%20"); });
}

Routine TitleMenu::InitialStartCor() {
    if (!values.APIInited) StartAPI();
    pages().ChangeLabelAlpha(titlePage, "subtitle", 0);
    startRoutine(fades().SlowGrowText(std::string(titlePage), "main title", texts().FindText("title1a"),
                                      secondsPerLetter, 0, silently));
    pages().ChangeLabelText(titlePage, "buildtextL", buildtext());
    if (engine().platform().dataFolderUnlocked)
        pages().ChangeLabelText(titlePage, "foldernotice", texts().FindText("unlockedsaves"));
    // The options stay hidden until offerOptions, since the slots have not been read yet.
    pages().ChangeWidgetEnable(titlePage, titleOptions, false);
    co_await endOfFrame();

    // Input is off from here until the waits are over. An early exit added in between would have
    // to turn it back on.
    values.IgnoreInput = true;
    while (!game().initloadtext) co_await endOfFrame();
    playMusic();
    if (!game().EditTest) co_await seconds(pauseAfterTitle);
    if (!values.APIInited) co_await awaitPlatformServices();

    values.IgnoreInput = false;
    offerOptions();
    devices().RefreshIcon(true);
}

Routine TitleMenu::awaitPlatformServices() {
    // Stops as soon as the services are ready. The limit keeps a launch without them from hanging;
    // it then logs the fact and goes on.
    for (int frame = 0; frame < mostFramesForServices && !values.APIInited; ++frame) co_await endOfFrame();
    if (!values.APIInited) DebugLog("API A", LogLevel::Always);
}

void TitleMenu::offerOptions() {
    showOptions(true);
    game().BuildSaveDataList();
    // Comes after the slots are read, so that the selection is made among options already switched
    // on or off.
    focus(titleOptions).NewPageUp(false);
}

// The widget and its focus group change together, so hidden options cannot be selected.
void TitleMenu::showOptions(bool shown) {
    pages().ChangeWidgetEnable(titlePage, titleOptions, shown);
    focus(titleOptions).SetActive(shown);
}

void TitleMenu::playMusic() {
    music().PlayMusic(Track::Title, Track::TitleIntro);
}

void TitleMenu::OpenCreditsMenu() {
    pages().SetMenuParentActive(creditsPage, false, false, true);
    // Keeps the options from answering while the credits are up; CloseCreditMenu gives them back.
    focus(titleOptions).SetActive(false);
    creditsopen = true;
}

void TitleMenu::CloseCreditMenu() {
    pages().HideMenuParent(creditsPage, true, true);
    focus(titleOptions).SetActive(true);
    creditsopen = false;
}

Routine TitleMenu::TitleQuit() {
    const Question question = acceptOrCancel(texts().FindText("quitgame"), texts().FindText("quittext"));
    const Answer answer = co_await dialogue().ask(question);
    // On any other answer the routine just ends, and the title page is as before.
    if (answer == Answer::Right) engine().quit();
}
