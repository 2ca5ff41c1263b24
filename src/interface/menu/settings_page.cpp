/*
 * Lets the player edit a copy of the settings, which replaces the real ones only on accepting.
 * addRow ties each row's name to a click handler and a changer; clicks and keys both pass through
 * change, which checks the row, runs its changer and redraws the values. OpenSettingsOne has to
 * come first, because it fills the copy and the list of resolutions that the rest work on. The
 * page serves both the title screen and the in-game menu, and onTitle decides which of them gives
 * up the focus and gets it back.
 */
#include "interface/menu/settings_page.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/clickdata.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/fields.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/input/devices.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"
#include "interface/title/title_menu.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::string_view page = "Settings1";
constexpr float fineStep = 0.01F;
constexpr float coarseStep = 0.05F;
constexpr int framesPerSlide = 6;
// Relies on Switch being the last button style; a style added after it would never be reached.
constexpr int buttonStyleCount = static_cast<int>(buttonstyle::Switch) + 1;

// An on-off row: its focus option, its click handler, the setting it flips, and the label with the
// text keys for both states.
struct Switch {
    const char* option;
    const char* handler;
    bool SettingsSave::*flag;
    const char* label;
    const char* onKey = "on";
    const char* offKey = "off";
};

constexpr Switch switches[] = {
    {"fulltitle", "SettingsFullScreen", &SettingsSave::FullScreen, "fulltext", "true", "false"},
    {"rumbletitle", "RumbleChange", &SettingsSave::DoRumble, "rumbletext"},
    {"tipstitle", "TipsChange", &SettingsSave::TipDisplay, "tipstext"},
    {"setttingsswap", "SwapChange", &SettingsSave::SwapConfirmCancel, "swaptext"},
    {"gpsswap", "GPSChange", &SettingsSave::gpsenabled, "gpsswaptext"},
};

bool onTitle() {
    return values.GameState == gamestate::titlescreen;
}

bool isLevel(std::string_view row) {
    return row == "musictitle" || row == "soundtitle";
}

// Rounding to hundredths keeps repeated steps from piling up float error, and the clamp holds the
// ends: 0.98 plus a coarse step gives 1.03, which becomes 1.
float stepped(float level, SettingsPage::Step step) {
    const float change = static_cast<float>(step.direction) * (step.fine ? fineStep : coarseStep);
    return std::clamp(static_cast<float>(roundToDecimals(level + change, 2)), 0.0F, 1.0F);
}

SettingsPage::Step stepOf(const clickdata* button) {
    if (!button) return {};
    // Any value but 1 and -1 counts as direction 0. That leaves the resolution where it is, but
    // still flips a switch and moves the button style on by one.
    return {std::abs(button->StatValue0) == 1 ? button->StatValue0 : 0, button->StringFTC == "x"};
}

void flip(bool& setting) {
    setting = !setting;
    sounds().PlayUISound(Sound::ValueStep);
}

std::string percentText(float level) {
    return fmt::format("{}%", roundToDecimals(level * 100, 2));
}

std::string resolutionText(DisplayMode mode) {
    const std::string text = fmt::format("{}x{}", mode.size.width, mode.size.height);
    return engine().platform().isPhone() ? text : fmt::format("{} ({} Hz)", text, mode.refreshRate);
}

bool isLarger(PixelSize size, PixelSize than) {
    // Width decides and height breaks ties, so 1920x1200 is larger than 1920x1080.
    return std::pair(size.width, size.height) > std::pair(than.width, than.height);
}

} // namespace

void SettingsPage::configure(Fields& fields) {
    fields.read("SettingsButtonsMobileOff", SettingsButtonsMobileOff);
}

void SettingsPage::create() {
    onClick("OpenSettingsOne", [this] { OpenSettingsOne(); });
    onClick("AcceptSettings", [this] { AcceptSettings(); });
    onClick("CloseSetings", [this](const clickdata* source) {
        CloseSetings();
        // AcceptSettings calls CloseSetings directly and so skips this sound in favour of its own.
        if (!source) sounds().PlayUISound(Sound::PageClose);
    });

    addRow("restitle", "SettingsResChange", [this](Step step) { SettingsResChange(step); });
    addRow("musictitle", "MusicVolumeChange", [this](Step step) { MusicVolumeChange(step); });
    addRow("soundtitle", "SoundVolumeChange", [this](Step step) { SoundVolumeChange(step); });
    addRow("styleswap", "ButtonStyleChange", [this](Step step) { ButtonStyleChange(step); });
    // Each changer keeps a reference to its table entry, which works because the table outlives
    // the loop and the page.
    for (const Switch& row : switches) addRow(row.option, row.handler, [this, &row](Step) { flip(pending.*row.flag); });
}

// The name must match the option in the focus group, since change uses it for both the group and
// the changers.
void SettingsPage::addRow(const std::string& option, std::string handler, std::function<void(Step)> changer) {
    changers[option] = std::move(changer);
    onClick(std::move(handler), [this, option](const clickdata* button) { change(option, stepOf(button)); });
}

void SettingsPage::OpenSettingsOne() {
    focus(onTitle() ? titleOptions : menuTabs).SetActive(false);
    pages().SetMenuParentActive(page, false, false, true);
    SettingsOpen = true;
    focus(group).SetActive(true);
    focus(group).SelectOption("restitle", false);
    // Changers write to this copy, so closing without accepting needs no undoing beyond the music
    // volume.
    pending = game().Settings;
    // Must run before showValues, which indexes the list with resselected.
    listResolutions();
    showValues();
    enableRows();
    devices().RefreshIcon(false);
    focus(group).NewPageUpAlt(false);
}

// A window that was dragged to a size of its own is listed too, where the display's order of sizes puts it, so that
// the row always tells the truth.
void SettingsPage::listResolutions() {
    const Window& window = engine().window();
    const PixelSize now = window.size();
    std::vector<DisplayMode>& modes = SettingsResAvailable;
    // A phone starts with no modes, so the insertion below leaves its current size as the only
    // entry.
    modes = engine().platform().isPhone() ? std::vector<DisplayMode>() : window.displayModes();
    // Searches from the back, so of several modes with the same size but different refresh rates
    // the last is chosen. In a list of six, a match at index 4 gives 5 - 1 = 4.
    const auto last = std::find_if(modes.rbegin(), modes.rend(), [&](DisplayMode mode) { return mode.size == now; });
    if (last != modes.rend()) {
        resselected = static_cast<int>(modes.rend() - last) - 1;
    } else {
        const auto place =
            std::find_if(modes.begin(), modes.end(), [&](DisplayMode mode) { return isLarger(now, mode.size); });
        // Taken before the insertion, which invalidates the iterator. A window of 1600x900 between
        // 1280x720 and 1920x1080 gets index 1.
        resselected = static_cast<int>(place - modes.begin());
        modes.insert(place, {now, window.refreshRate()});
    }
    // Remembered so that applyScreenMode can tell whether the player picked another entry.
    resolutionAtOpening = resselected;
}

void SettingsPage::enableRows() const {
    const Platform& platform = engine().platform();
    ControllerSelectParent& options = focus(group);
    // In a running game this row is locked while there is a current order.
    options.SubEnable("gpsswap", onTitle() || !game().hascurrentoder);
    for (const char* row : {"fulltitle", "restitle"}) options.SubEnable(row, !platform.isPhone());
    for (const char* row : {"rumbletitle", "setttingsswap", "styleswap"}) options.SubEnable(row, !platform.isAndroid());
    for (Object* control : SettingsButtonsMobileOff) control->setActive(!platform.isAndroid());
}

void SettingsPage::showValues() const {
    pages().ChangeLabelText(page, "restext", resolutionText(SettingsResAvailable[resselected]));
    pages().ChangeLabelText(page, "musictext", percentText(pending.MusicVolume));
    pages().ChangeLabelText(page, "soundtext", percentText(pending.SoundVolume));
    pages().ChangeLabelText(page, "bstyletext",
                            texts().FindText(fmt::format("button{}", nameOf(pending.ForceButtonStyle))));
    for (const Switch& row : switches)
        pages().ChangeLabelText(page, row.label, texts().FindText(pending.*row.flag ? row.onKey : row.offKey));
}

void SettingsPage::stepSelectedRow(int direction) {
    const std::string& row = focus(group).SelectedOption;
    // Volume rows are left to slideSelectedRow, which moves them in finer steps.
    if (!isLevel(row)) change(row, {direction});
}

void SettingsPage::slideSelectedRow(int direction) {
    // Only every sixth call gets through, moving the level by 0.01, so going from 0 to 1 takes 600
    // calls.
    if (++settinsxdelay < framesPerSlide) return;
    settinsxdelay = 0;
    const std::string& row = focus(group).SelectedOption;
    if (isLevel(row)) change(row, {direction, true});
}

void SettingsPage::change(const std::string& row, Step step) {
    // Before the page is opened the list of resolutions may be empty, and the changers count on it
    // being filled.
    if (!SettingsOpen) return;
    if (!focus(group).option(row)->isenabled) return sounds().PlayUISound(Sound::WrongPick);
    focus(group).SelectOption(row, false);
    changers.at(row)(step);
    showValues();
}

void SettingsPage::SettingsResChange(Step step) {
    // Stops at both ends instead of wrapping round. The window itself changes only on accepting.
    resselected = std::clamp<int>(resselected + step.direction, 0, SettingsResAvailable.size() - 1);
    sounds().PlayUISound(Sound::ValueStep);
}

void SettingsPage::ButtonStyleChange(Step step) {
    // Going back adds one less than the count, so the sum never turns negative. If there were four
    // styles, back from 0 would be 3 % 4 = 3, and forward from 3 would be 4 % 4 = 0.
    const int next = static_cast<int>(pending.ForceButtonStyle) + (step.direction < 0 ? buttonStyleCount - 1 : 1);
    pending.ForceButtonStyle = static_cast<buttonstyle>(next % buttonStyleCount);
    sounds().PlayUISound(Sound::ValueStep);
}

void SettingsPage::MusicVolumeChange(Step step) {
    float& level = pending.MusicVolume;
    // Tested before the step, so a level resting at 0 or 1 makes no click, not even when it moves
    // away from there.
    if (level > 0 && level < 1) sounds().PlayUISound(Sound::ValueStep);
    level = stepped(level, step);
    // Applied at once so the player hears the choice, although it is not yet accepted.
    music().MainMusic.setVolume(level);
}

void SettingsPage::SoundVolumeChange(Step step) {
    float& level = pending.SoundVolume;
    level = stepped(level, step);
    // Tested after the step and played at the new level, as a sample of it. The sample is left out
    // at full volume and at 0.01 or below.
    if (level > fineStep && level < 1) sounds().PlayUISound(Sound::ValueStep, 1, false, true, level);
}

void SettingsPage::AcceptSettings() {
    if (!SettingsOpen) return;
    // Needs the old settings to see whether full screen changed, so it runs before they are
    // overwritten.
    applyScreenMode();
    // Has to precede CloseSetings, which sets the music volume from these settings and would
    // otherwise bring back the old one.
    game().Settings = pending;
    CloseSetings();
    game().writeSettings();
    sounds().PlayUISound(Sound::Saved);
    devices().RefreshIcon(true);
}

// Accepting what the screen already shows changes nothing.
void SettingsPage::applyScreenMode() const {
    if (engine().platform().isPhone()) return;
    if (resselected == resolutionAtOpening && pending.FullScreen == game().Settings.FullScreen) return;
    engine().window().setScreenMode(SettingsResAvailable[resselected], pending.FullScreen);
}

void SettingsPage::CloseSetings() {
    pages().HideMenuParent(page, true, true);
    focus(group).SetActive(false);
    if (onTitle()) {
        focus(titleOptions).SelectOption("settings", false);
        titleMenu().showOptions(true);
    } else {
        focus(menuTabs).SetActive(true);
        topPanel().TipBoxAdjust(true);
    }
    SettingsOpen = false;
    // Ends the preview: after a cancel this is the volume from before, after accepting it is the
    // new one.
    music().MainMusic.setVolume(game().Settings.MusicVolume);
    closed();
}
