/*
 * Halts the game when a pad is detached and undoes the halt once the wait is over. The flag
 * game().disconnectpause both marks the pause as running and keeps its loop going, so the button,
 * Confirm and the returning pad all end it by clearing that flag.
 */
#include "interface/input/disconnect_pause.h"

#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "DisconnectPause";
constexpr float musicShare = 0.25F;

} // namespace

void DisconnectPause::create() {
    onClick("DisconnectResume", [] { game().disconnectpause = false; });
}

void DisconnectPause::start() {
    engine().input().padDetached.connect(this, [this](const std::string& device) { cremoved(device); });
}

void DisconnectPause::cremoved(const std::string& device) {
    DevelopmentLog("controller off: " + device, LogLevel::Always);
    // Set before the test: a second pad lost during the pause becomes the one waited for, without
    // a second routine.
    dcawaitc = device;
    if (!game().disconnectpause) startRoutine(DisconnectPauseCor());
}

Routine DisconnectPause::DisconnectPauseCor() {
    // The former value is kept, so input that was already locked stays locked afterwards.
    const bool wasLocked = std::exchange(values.IgnoreInput, true);
    game().disconnectpause = true;
    scene().setTimeScale(0);
    scene().freezeAllBut(*this);
    pages().SetMenuParentActive(page);
    // A music setting of 0.8 plays at 0.2 during the pause.
    music().MainMusic.setVolume(game().Settings.MusicVolume * musicShare);

    while (game().disconnectpause) {
        co_await endOfFrame();
        // Not the press-once query: under a lock, whatever waits beneath would never be given another press.
        if (controls().wasPressed(Action::Confirm) || engine().input().activeDeviceName() == dcawaitc)
            game().disconnectpause = false;
    }

    spendPresses();
    // Forced, because a pad that returns under the name found last would otherwise make
    // RefreshIcon return early.
    devices().RefreshIcon(true);
    pages().HideMenuParent(page);
    scene().unfreeze();
    scene().setTimeScale(1);
    music().MainMusic.setVolume(game().Settings.MusicVolume);
    values.IgnoreInput = wasLocked;
}
