/*
 * Plays the real game through scripted keys, pads and touches and checks what the input side makes
 * of them: button presses, icons, a lost pad, vibration, the cursor and the touch pad. Scripts and
 * direct calls both act on the one running game, and time passes only as frames are stepped, so a
 * changed input needs a step before it is looked at.
 */
#include "core/audio/music.h"
#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_atlas.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/input/rumble.h"
#include "interface/input/touch_pad.h"
#include "playtest/screen.h"
#include "support/game_test.h"

namespace {

class DevicesTest : public GameTest {
protected:
    void reachTitle() { play("until /buttons/mainmenu/0 start"); }

    // A press, and how many of two askers are told of it.
    int askersToldOf(Action action) {
        // The button is held for one frame in which both askers ask, then released for another, so
        // that the next call is a new press.
        test().player().hold(action);
        step();
        int told = controls().ButtonDown(action);
        told += controls().ButtonDown(action);
        test().player().hold(action, false);
        step();
        return told;
    }
};

TEST_F(DevicesTest, APressIsReportedOnceAndUnderTheLockOnlyTheFirstIs) {
    reachTitle();
    EXPECT_EQ(askersToldOf(Action::LeftButton), 1);
    values.IgnoreInput = true;
    EXPECT_EQ(askersToldOf(Action::LeftButton), 1);
    // The first press under the lock got through to one asker; a second one under the same lock
    // reaches nobody.
    EXPECT_EQ(askersToldOf(Action::LeftButton), 0);
    values.IgnoreInput = false;
    step();
    EXPECT_EQ(askersToldOf(Action::LeftButton), 1);

    play("pad attach xbox");
    EXPECT_EQ(askersToldOf(Action::RightTrigger), 0);
}

TEST_F(DevicesTest, EveryButtonHasAnIconInEveryMode) {
    launch();
    // Counts up from 1 until a value has no name, so the enumerators must follow each other
    // without a gap; those behind a gap would go unchecked.
    for (const auto mode :
         {controllermode::pc, controllermode::nswitch, controllermode::playstation, controllermode::xbox})
        for (int button = 1; isNamed(static_cast<IconButton>(button)); ++button)
            EXPECT_TRUE(engine().sprites().find(iconSprite(static_cast<IconButton>(button), mode))) << button;
}

TEST_F(DevicesTest, ALostPadStopsEverythingAndGivesTheLockBack) {
    play("pad attach xbox\nframes 60");
    // The lock has to be on before the pad is lost, or finding it on afterwards would prove
    // nothing.
    ASSERT_TRUE(values.IgnoreInput);
    const std::string typed = label("mainmenu", "main title");
    play("pad detach\npad attach switch\npad detach\nframes 600");
    EXPECT_EQ(label("mainmenu", "main title"), typed);
    // The pad was lost twice, yet the volume is a quarter. Lowering it again at the second loss
    // would leave a sixteenth.
    EXPECT_FLOAT_EQ(music().MainMusic.volume(), game().Settings.MusicVolume / 4);

    play("key Z");
    EXPECT_FALSE(game().disconnectpause);
    // Ending the pause gives back the lock as it was before, and the opening scene lifts it later
    // by itself.
    EXPECT_TRUE(values.IgnoreInput);
    reachTitle();
    EXPECT_FALSE(values.IgnoreInput);
}

TEST_F(DevicesTest, OneVibrationRunsAtATimeAndOutlivesItsPad) {
    play("pad attach xbox");
    const Pad& pad = *engine().input().activePad();
    rumble().TryRumble(0.25F, 0.4F);
    rumble().TryRumble(1, 2);
    // The second call came while the first still ran and is dropped. It isn't kept for later
    // either: after 30 frames the pad is still.
    EXPECT_EQ(pad.vibration(), 0.25F);
    step(30);
    EXPECT_EQ(pad.vibration(), 0);

    rumble().TryRumble(1, 1);
    // The key ends the pause that losing the pad began. From here on the game's own flag is asked,
    // as the pad behind the reference is gone.
    play("pad detach\nkey Z\nframes 70");
    EXPECT_FALSE(game().RumbleActive);
}

TEST_F(DevicesTest, TheCursorHidesForAPadAndComesBackForTheKeyboard) {
    play("pad attach xbox\nframes 480");
    EXPECT_FALSE(engine().window().isCursorVisible());
    play("key C\nframes 240");
    EXPECT_TRUE(engine().window().isCursorVisible());
}

TEST_F(DevicesTest, AFingerSlidesFromArrowToArrowUntilThePadIsHidden) {
    options.platform = PlatformKind::Android;
    begin();
    touchPad().ShowGamePad();
    Player& player = test().player();
    player.touch(0, pixelOf("MobileDPad", "up").value());
    step();
    EXPECT_TRUE(touchPad().isTouched(Action::Up));
    // The same finger moves without being lifted, so the old arrow must let go as the new one
    // takes over.
    player.touch(0, pixelOf("MobileDPad", "left").value());
    step();
    EXPECT_FALSE(touchPad().isTouched(Action::Up));
    EXPECT_TRUE(touchPad().isTouched(Action::Left));
    touchPad().HideGamePad();
    EXPECT_FALSE(touchPad().isTouched(Action::Left));
}

} // namespace
