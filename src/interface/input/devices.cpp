/*
 * Notices a change of input device and passes the resulting mode on to whatever depends on it.
 * RefreshIcon stores the new choice first, then raises the icon signals and redraws pages, since
 * those later steps read the stored state back. HideCursorCor runs beside it as a long-lived
 * routine and reads the same state to decide about the cursor. An AutoIcon draws itself once when
 * created and afterwards follows the signal of its button.
 */
#include "interface/input/devices.h"

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/window.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "interface/input/controls.h"
#include "interface/input/touch_pad.h"
#include "interface/pages/pages.h"

#include <cmath>

namespace {

constexpr double cursorRestSeconds = 5;
constexpr double cursorWatchSeconds = 1;

// None is left out, so a refresh raises no signal for it; AutoIcon doesn't connect for None
// either.
constexpr IconButton announcementOrder[] = {IconButton::Top,          IconButton::Confirm, IconButton::Left,
                                            IconButton::Cancel,       IconButton::Start,   IconButton::LeftShoulder,
                                            IconButton::RightShoulder};

struct FixedIcon {
    std::string_view page;
    std::string_view sprite;
    IconButton button;
};

// Page and sprite together pick out an image, as "exiticon2" occurs on two pages.
constexpr FixedIcon fixedIcons[] = {
    {"Orders", "exiticon1", IconButton::Left},         {"Orders", "exiticon2", IconButton::Left},
    {"Orders", "acceptitem", IconButton::Confirm},     {"CarSelectMenu", "exiticon2", IconButton::Left},
    {"Orders", "rejecticon", IconButton::Cancel},      {"TextBoxParent", "nexticon", IconButton::Confirm},
    {"TopPanel", "csoption0icon", IconButton::Top},    {"TopPanel", "csoption1icon", IconButton::Left},
    {"TopPanel", "csoption2icon", IconButton::Cancel}, {"TopPanel", "csoption3icon", IconButton::Confirm},
    {"Settings1", "accepticon", IconButton::Confirm},  {"Settings1", "cancelicon", IconButton::Cancel},
};

// Each has an arrow whose name ends in "up" and one that ends in "down".
constexpr const char* settingsRows[] = {"music", "sound", "swap", "rumble", "tips", "bstyle", "gps"};

std::string_view arrowIf(bool shown, std::string_view sprite) {
    return shown ? sprite : Pages::noSprite;
}

// Dropping the fraction makes tiny movements count as rest: (0.7, -0.4) becomes (0, 0).
Vec2 wholeMouseMovement() {
    const Vec2 movement = engine().input().mouse().movement;
    return {std::trunc(movement.x), std::trunc(movement.y)};
}

} // namespace

void Devices::configure(Fields& fields) {
    // Either pointer may be absent; refreshSettingsArrows tests both before use.
    fields.read("SettingsPointer1", SettingsPointer1);
    fields.read("SettingsPointer2", SettingsPointer2);
}

// Force is needed when a setting such as ForceButtonStyle or SwapConfirmCancel has changed,
// because the device name stays the same then and the early return would keep the old icons.
void Devices::RefreshIcon(bool force) {
    const std::string_view name = engine().input().activeDeviceName();
    if (!force && name == lastfoundevice) return;
    lastfoundevice = name;
    logDevice();

    const DeviceChoice choice = chooseForDevice(name, engine().platform(), game().Settings);
    // These three are stored before anything is told of the change: icon() reads CMode, and
    // touchOnly(), which the touch pad and the settings arrows ask, reads controllerenabled.
    CMode = choice.CMode;
    game().controllerenabled = choice.controllerenabled;
    feature<Controls>().switchcontrollermode = choice.switchcontrollermode;

    for (const IconButton button : announcementOrder) iconChanged(button).raise(icon(button));
    touchPad().followDevice();
    refreshFixedIcons();
    refreshSettingsArrows();
    // This goes by the icon style, not by touchOnly(): a phone without a pad but with a forced pad
    // style gets these two arrows as well.
    const bool hasIcons = CMode != controllermode::mobile;
    pages().ChangeSprite("CarSelectMenu", "scrollrighticon", arrowIf(hasIcons, "control_right"));
    pages().ChangeSprite("CarSelectMenu", "scrolllefticon", arrowIf(hasIcons, "control_left"));
    // In touch-only play the sprite is left as it stands, not blanked.
    if (!touchOnly()) pages().ChangeSprite("TextBoxParent", "nexttextbut", ConfirmButton());
}

void Devices::refreshFixedIcons() const {
    for (const auto& [page, sprite, button] : fixedIcons) pages().ChangeSprite(page, sprite, icon(button));
}

void Devices::refreshSettingsArrows() const {
    for (const std::string row : settingsRows)
        pages().ChangeSprite("Settings1", row + "up", arrowIf(touchOnly(), "control_right"));
    for (const std::string row : settingsRows)
        pages().ChangeSprite("Settings1", row + "down", arrowIf(touchOnly(), "control_left"));
    // Development builds keep the pointers even in touch-only play.
    for (Image* pointer : {SettingsPointer1, SettingsPointer2})
        if (pointer) pointer->setEnabled(!touchOnly() || engine().platform().development);
}

// Asks controllerenabled and not CMode, because a forced style can give a phone pad icons while no
// pad is there.
bool Devices::touchOnly() const {
    return engine().platform().isPhone() && !game().controllerenabled;
}

void Devices::logDevice() const {
    const Platform& platform = engine().platform();
    if (platform.isWindows() || platform.development) logLine("Using gamepad: " + lastfoundevice);
}

// On a phone this hides the cursor once and ends. Elsewhere it loops for good, and each way
// through the loop waits at least once, so that other work gets its turn.
Routine Devices::HideCursorCor() {
    Window& window = engine().window();
    if (engine().platform().isPhone()) {
        window.setCursorVisible(false);
        co_return;
    }
    while (true) {
        if (!game().controllerenabled) {
            // The pad may have been put down since the cursor was hidden.
            window.setCursorVisible(true);
            co_await seconds(cursorRestSeconds);
            continue;
        }
        // Two samples a second apart are compared. If they differ, the cursor is shown; if they
        // are equal, it is hidden, provided a device was found.
        const Vec2 before = wholeMouseMovement();
        co_await seconds(cursorWatchSeconds);
        if (wholeMouseMovement() != before)
            window.setCursorVisible(true);
        else if (lastfoundevice != Input::noDevice)
            window.setCursorVisible(false);
        co_await seconds(cursorWatchSeconds);
        // Comes after the hiding and overrules it: with keyboard icons or in a development build,
        // a cursor hidden above is back a second later.
        if (CMode == controllermode::pc || game().Settings.ForceButtonStyle == buttonstyle::Keyboard ||
            engine().platform().development)
            window.setCursorVisible(true);
    }
}

void AutoIcon::configure(Fields& fields) {
    fields.read("MyIcon", MyIcon);
    mysprite = object().get<Image>();
    // UpdateIcon uses the image without a test, so its absence is reported here.
    if (!mysprite) fields.fail("needs an Image on its object");
}

void AutoIcon::create() {
    if (MyIcon == IconButton::None) return;
    devices().iconChanged(MyIcon).connect(this, [this](std::string_view sprite) { UpdateIcon(sprite); });
    // The signal only comes with the next refresh, so the present icon is drawn straight away.
    UpdateIcon(devices().icon(MyIcon));
}

void AutoIcon::UpdateIcon(std::string_view sprite) {
    mysprite->setSprite(sprite);
}
