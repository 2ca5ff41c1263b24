/*
 * Feeds made-up key, pad and finger events to Input and checks what it reports after each poll.
 * The tests send their events first and then poll, because the pressed and held answers describe
 * the frame that the last poll opened. Pads plug in when a VirtualPad is made and unplug when it
 * is destroyed, and both are noticed by polling too. The last test turns to the headless window
 * and reads back a pixel that it drew.
 */
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

constexpr InputAction accept{{Key::Z, Key::Return}, {PadControl::FaceBottom}};

class InputTest : public testing::Test {
protected:
    Window window{{.headless = true}};
    Input input;
};

TEST_F(InputTest, ATapShorterThanAFrameCountsForOneFrame) {
    // Both events wait for the same poll, so the key is already up when the frame looks. The press
    // must still show for that one frame.
    sendKey(Key::Z, true);
    sendKey(Key::Z, false);
    input.poll();
    EXPECT_TRUE(input.wasPressed(accept) && input.isHeld(accept));
    input.poll();
    EXPECT_FALSE(input.wasPressed(accept) || input.isHeld(accept));
}

TEST_F(InputTest, ASecondBindingIsNoNewPressAndASpentPressStaysHeld) {
    VirtualPad pad(PadMake::Xbox);
    sendKey(Key::Z, true);
    input.poll();
    input.spendPresses();
    EXPECT_FALSE(input.wasPressed(accept));
    EXPECT_TRUE(input.isHeld(accept));

    // Z is still down, so the action is held before the pad joins in. The check on the pad itself
    // shows that its button did arrive, so the missing press is not just missing input.
    pad.set(PadControl::FaceBottom, true);
    input.poll();
    EXPECT_TRUE(input.activePad()->isHeld(PadControl::FaceBottom));
    EXPECT_FALSE(input.wasPressed(accept));
}

TEST_F(InputTest, EveryControlOfEveryMakeOfPadArrives) {
    const std::pair<PadMake, const char*> makes[] = {
        {PadMake::Xbox, "Xbox"}, {PadMake::PlayStation, "PlayStation"}, {PadMake::Switch, "Switch"}};
    for (const auto& [make, name] : makes) {
        VirtualPad pad(make);
        input.poll();
        EXPECT_THAT(std::string(input.activeDeviceName()), testing::HasSubstr(name));
        // Counts from zero up to StickDown, so a control placed after StickDown in the enumeration
        // would go untested.
        for (int i = 0; i <= static_cast<int>(PadControl::StickDown); ++i) {
            const auto control = static_cast<PadControl>(i);
            for (const bool down : {true, false}) {
                pad.set(control, down);
                input.poll();
                EXPECT_EQ(input.wasPressed({{}, {control}}), down) << name << i;
                EXPECT_EQ(input.isHeld({{}, {control}}), down) << name << i;
            }
        }
    }
}

TEST_F(InputTest, TheActiveDeviceIsWhatWasUsedLast) {
    std::optional<VirtualPad> pad(PadMake::Switch);
    std::string lost;
    input.padDetached.connect([&](const std::string& name) { lost = name; });
    input.poll();
    sendKey(Key::A, true);
    // A tenth of the stick's way is too little to count as use, so the key pressed beside it keeps
    // the pad from being the active device.
    pad->setAxis("leftx", 0.1F);
    input.poll();
    EXPECT_EQ(input.activeDeviceName(), "None");

    // The raw axis gives -1 for up while leftStick gives 1, so the sign is turned on the way.
    pad->setAxis("lefty", -1);
    input.poll();
    ASSERT_TRUE(input.activePad());
    EXPECT_FLOAT_EQ(input.activePad()->leftStick().y, 1);

    // The next poll reports the loss by name, and the stick direction that was pushed must not
    // stay held without its pad.
    pad.reset();
    input.poll();
    EXPECT_EQ(lost, "Switch Controller");
    EXPECT_FALSE(input.activePad() || input.isHeld({{}, {PadControl::StickUp}}));
}

TEST_F(InputTest, FingersAreFollowedApart) {
    sendFinger(1, FingerPhase::Down, {320, 180}, window.size());
    sendFinger(2, FingerPhase::Down, {640, 360}, window.size());
    // Finger 2 comes and goes before the poll, yet stays listed for one frame with both flags set.
    // The poll after that drops it.
    sendFinger(2, FingerPhase::Up, {640, 360}, window.size());
    input.poll();
    ASSERT_EQ(input.fingers().size(), 2U);
    EXPECT_TRUE(input.fingers()[1].pressed && input.fingers()[1].released);

    sendFinger(1, FingerPhase::Move, {480, 180}, window.size());
    input.poll();
    ASSERT_EQ(input.fingers().size(), 1U);
    EXPECT_NEAR(input.fingers()[0].position.x, 480, 0.5);
}

TEST_F(InputTest, AHeadlessWindowDrawsAtItsNewSize) {
    window.resize({2560, 1080});
    SDL_SetRenderDrawColor(window.renderer(), 1, 2, 3, 255);
    SDL_RenderFillRect(window.renderer(), nullptr);
    // The last pixel of a 2560 by 1080 surface, which exists only if the drawing surface grew with
    // the window. Opaque 1, 2, 3 reads back as 0xFF010203 in ARGB order.
    const SDL_Rect corner{2559, 1079, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    EXPECT_EQ(window.size(), (PixelSize{2560, 1080}));
    EXPECT_EQ(pixel, 0xFF010203);
}

} // namespace
