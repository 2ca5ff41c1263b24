/*
 * Handles the two pages that hold up a drive: the help page before it and the pause page during
 * it. Drive opens the help, waits for it to close and then starts a named routine that watches for
 * a pause request. That routine pauses, reads the page and goes back to watching, until the drive
 * stops it or the game state changes. The flag drivesectionpause links them: pause sets it,
 * DrivePauseResume clears it, and driveIsPaused reads it.
 */
#include "driving/drive/drive_pause.h"

#include "core/audio/music.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "driving/drive/drive.h"
#include "driving/drive/driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "interface/input/controls.h"
#include "interface/pages/pages.h"

namespace {

constexpr Pages::Name helpPage = "DriveHelpScreen";
constexpr Pages::Name pausePage = "DrivePause";
constexpr std::string_view watcher = "DrivePauseCheckCor";
// From exactly 0.9 of the way onwards a pause is refused.
constexpr float lastPausableProgress = 0.9F;
constexpr float pausedMusicShare = 0.25F;

// Read as a key too, since that is how a phone's back button arrives.
bool escapeIsHeld() {
    return engine().input().isHeld(Key::Escape);
}

// So that one press of Escape never both pauses and resumes.
Routine waitForNextPress() {
    while (escapeIsHeld()) co_await endOfFrame();
    // At least one frame passes even when Escape is up, which keeps the loops that wait on this
    // from spinning.
    co_await endOfFrame();
}

void showCameraMode() {
    pages().ChangeLabelText(pausePage, "cmtext",
                            texts().FindText("drivecamtext" + std::to_string(save().DriveCameraFollow)));
}

} // namespace

void DrivePause::create() {
    onClick("CloseDriveHelp", [this] { CloseDriveHelp(); });
    // The click just leaves a request, which the watcher picks up on its next look.
    onClick("DrivePressPauseButton", [this] { drivepresspausebutton = true; });
    onClick("DrivePauseCamPress", [this] { DrivePauseCamPress(); });
    onClick("DrivePauseResume", [this] { DrivePauseResume(); });
}

void DrivePause::reset() {
    stopAllRoutines();
    drivepresspausebutton = false;
}

void DrivePause::openHelp() {
    // A click in the last stretch is not taken up, and would otherwise pause the next drive at its
    // start.
    drivepresspausebutton = false;
    pages().SetMenuParentActive(helpPage);
    game().drivehelpopen = true;
    // Stays off until waitForHelp has let a second go by, so that a press meant for the scene
    // before doesn't dismiss the page unread.
    pages().ChangeButtonEnabled(helpPage, "dhelpexit", false);
}

Routine DrivePause::waitForHelp() {
    co_await seconds(1);
    pages().ChangeButtonEnabled(helpPage, "dhelpexit", true);
    // The button and the Confirm key both end in CloseDriveHelp, and the flag it clears ends this
    // loop.
    while (game().drivehelpopen) {
        if (controls().wasPressed(Action::Confirm)) CloseDriveHelp();
        co_await endOfFrame();
    }
}

void DrivePause::CloseDriveHelp() {
    pages().HideMenuParent(helpPage);
    game().drivehelpopen = false;
}

void DrivePause::startWatching() {
    // Started under a name, so that stopWatching can end this routine and no other.
    startRoutine(DrivePauseCheckCor(), watcher);
}

void DrivePause::stopWatching() {
    stopRoutine(watcher);
}

Routine DrivePause::DrivePauseCheckCor() {
    // The game state must already be driving when this starts, or the watcher ends at once.
    while (values.GameState == gamestate::driving) {
        if (pauseIsAsked()) {
            pause();
            co_await waitForNextPress();
            co_await readPausePage();
        }
        co_await endOfFrame();
    }
}

bool DrivePause::pauseIsAsked() const {
    if (game().drivesectionpause || drive().drivingprogress >= lastPausableProgress) return false;
    return controls().ButtonDown(Action::StartButton) || escapeIsHeld() || drivepresspausebutton;
}

void DrivePause::pause() {
    game().drivesectionpause = true;
    // The request is used up here; left set, it would open the page again right after resuming.
    drivepresspausebutton = false;
    pages().SetMenuParentActive(pausePage, false, false, true);
    showCameraMode();
    // A quarter of the chosen volume: 0.8 becomes 0.2.
    music().MainMusic.setVolume(game().Settings.MusicVolume * pausedMusicShare);
    silenceEngine();
}

Routine DrivePause::readPausePage() {
    while (game().drivesectionpause) {
        if (controls().wasPressed(Action::LeftButton)) DrivePauseCamPress();
        if (escapeIsHeld() || controls().ButtonDown(Action::Confirm) || controls().ButtonDown(Action::StartButton))
            DrivePauseResume();
        // Also runs after resuming, so an Escape still held is let go before the watcher looks
        // again.
        co_await waitForNextPress();
    }
}

void DrivePause::DrivePauseCamPress() {
    // At 1 the camera holds to the middle of the road, and otherwise it follows the car's height.
    save().DriveCameraFollow = save().DriveCameraFollow == 0 ? 1 : 0;
    showCameraMode();
}

void DrivePause::DrivePauseResume() {
    game().drivesectionpause = false;
    pages().HideMenuParent(pausePage, true, true);
    // Taken from the settings again, not from the lowered volume.
    music().MainMusic.setVolume(game().Settings.MusicVolume);
    soundEngineIdle();
}
