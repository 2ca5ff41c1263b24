/*
 * Walks the courier by keys, pad, touch and script, and compares where he ends with where he
 * began. Most tests go through walked(), which sets him down on empty land and plays commands, so
 * that results read as plain offsets. Keys that a command string doesn't release stay down for the
 * commands after it, and some tests build on that. The platform has to be chosen before the game
 * begins.
 */
#include "interface/input/touch_pad.h"
#include "playtest/screen.h"
#include "town/view/sprite_depth.h"
#include "town_test.h"

#include <fmt/core.h>

namespace {

class Walking : public TownTest {
protected:
    // How far these commands take the courier from empty land.
    Vec2 walked(const std::string& commands) {
        // Every call starts from the same spot, so distances of successive calls don't add up.
        standAt(emptyLand);
        play(commands);
        return courier().position() - emptyLand;
    }
};

TEST_F(Walking, KeysAndPadWalkFourWays) {
    beginFreely();
    EXPECT_EQ(walked("key W down\nframes 10\nkey W up"), (Vec2{0, 10}));
    // Here the key held first wins: Right goes on for all 1 + 9 frames though Left joins it, which
    // makes 10.
    EXPECT_EQ(walked("key Right down\nframes 1\nkey Left down\nframes 9\nkey Right up\nkey Left up"), (Vec2{10, 0}));
    EXPECT_EQ(walked("key Left down\nframes 1\nkey Up down\nframes 9\nkey Left up\nkey Up up"), (Vec2{-10, 0}));
    play("pad attach xbox");
    // A slight tilt of 0.15 doesn't move him, while 0.5 below walks at the full unit a frame.
    EXPECT_EQ(walked("pad axis leftx 0.15\nframes 10"), (Vec2{0, 0}));
    EXPECT_EQ(walked("pad axis lefty 0.5\nframes 10\npad axis lefty 0"), (Vec2{0, -10}));
    EXPECT_EQ(walked("pad dpleft down\nframes 10\npad dpleft up"), (Vec2{-10, 0}));
}

TEST_F(Walking, OnWindowsTheNewestKeyWinsAndTurnsTowardAWall) {
    options.platform = PlatformKind::Windows;
    beginFreely();
    // Right for 4 frames, Up for 6 while Right is still held, then Right again for 1: 4 + 1 across
    // and 6 up.
    EXPECT_EQ(walked("key Right down\nframes 4\nkey Up down\nframes 6\nkey Up up\nframes 1\nkey Right up"),
              (Vec2{5, 6}));
    buildWall(emptyLand + Vec2{-10, 0}, {4, 40});
    // The wall's near face is at x = -8, close enough that he can't take even one step, yet he
    // still turns to it.
    EXPECT_EQ(walked("key Left down\nframes 5"), (Vec2{0, 0}));
    EXPECT_EQ(courier().AnimDirection, MoveDirection::left);
}

TEST_F(Walking, PhonesWalkByTouchAlone) {
    options.platform = PlatformKind::Android;
    beginFreely();
    touchPad().ShowGamePad();
    step();
    const auto touch = [](int finger, const char* arrow) {
        const Vec2 pixel = pixelOf("MobileDPad", arrow).value();
        return fmt::format("touch {} {} {}\n", finger, pixel.x, pixel.y);
    };
    EXPECT_EQ(walked("key Right down\nframes 10\nkey Right up"), (Vec2{0, 0}));
    // Left and right cancel out, so only the third finger's arrow moves him.
    const Vec2 opposed = walked(touch(1, "left") + touch(2, "right") + touch(3, "up") + "frames 10");
    EXPECT_EQ(opposed.x, 0);
    EXPECT_NEAR(opposed.y, 10, 1);
}

TEST_F(Walking, StopsShortOfAWallAndSlidesAlongIt) {
    beginFreely();
    buildWall(emptyLand + Vec2{30, 0}, {20, 200});
    const Vec2 stopped = walked("key Right down\nframes 60");
    // The wall is 20 wide around x = 30, so its near face is at 20. His outline ends wallReach
    // short of it.
    EXPECT_EQ(stopped.x + courier().localFootprint().outline.max.x + mcMove::wallReach, 20);
    EXPECT_EQ(courier().AnimationFrame, 0);
    // Right is still held from above, so this presses him against the wall while he moves down
    // along it.
    play("key Down down\nframes 5");
    EXPECT_EQ(courier().position() - emptyLand, (stopped + Vec2{0, -5}));
}

TEST_F(Walking, AgilityAndThePillAddUp) {
    beginFreely();
    save().UpAgi = 10;
    save().CurrentPill = pillactive::speed;
    EXPECT_NEAR(walked("key Right down\nframes 100").x, 133.9, 0.05);
}

TEST_F(Walking, AScriptWalksALockedCourierThroughWalls) {
    beginFreely();
    courier().LockMovement = true;
    buildWall(emptyLand + Vec2{20, 0}, {8, 200});
    // The lock holds back keys only; the scripted move below goes ahead, with Left still down.
    EXPECT_EQ(walked("key Left down\nframes 5"), (Vec2{0, 0}));
    courier().AiMovePosition(emptyLand + Vec2{40, -6.5});
    step(10);
    EXPECT_NEAR(courier().position().x - emptyLand.x, 7, 0.01);
    stepUntil([] { return !courier().HasAiMove; }, 40);
    // Accepts 39.99 to 41.01 for a target of 40, beyond the wall that spans 16 to 24.
    EXPECT_NEAR(courier().position().x - emptyLand.x, 40.5, 0.51);
    EXPECT_NEAR(courier().position().y - emptyLand.y, -7, 0.01);
}

TEST_F(Walking, IsDrawnBehindWhatStandsLowerAndBeforeWhatStandsHigher) {
    beginFreely();
    const SpriteRenderer& other = *bringSomeone(emptyLand + Vec2{30, 10}).MySprite;
    // No commands: this only sets him down, 10 lower than the other figure. The 20 frames below
    // take him 10 above it.
    walked("");
    EXPECT_GT(courier().MySprite->order(), other.order());
    play("key Up down\nframes 20");
    EXPECT_LT(courier().MySprite->order(), other.order());
}

} // namespace
