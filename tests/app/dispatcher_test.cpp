/*
 * Checks that a press is left for others when the dispatcher has no business with it. Each test
 * sets the state of the game, and passLeaves then holds a button for one step and tells whether it
 * still counts as pressed.
 */
#include "core/maingame.h"
#include "interface/dialogue/text_box.h"
#include "interface/input/controls.h"
#include "support/game_test.h"

namespace {

class DispatcherTest : public GameTest {
protected:
    void SetUp() override {
        begin();
        step(61);
    }

    bool passLeaves(Action action) {
        test().player().hold(action);
        step();
        // Read after the step that could have taken the press and before the release. The step
        // after the release lets the next call start with a new press.
        const bool left = controls().ButtonDown(action);
        test().player().releaseAll();
        step();
        return left;
    }
};

TEST_F(DispatcherTest, SomeoneLeftInReachDoesNotTakeConfirmFromOtherModes) {
    for (const gamestate mode : {gamestate::menus, gamestate::startdeliver, gamestate::puzzle, gamestate::prepgame}) {
        values.GameState = mode;
        game().chatboxavailable = true;
        EXPECT_TRUE(passLeaves(Action::Confirm)) << nameOf(mode);
    }
}

TEST_F(DispatcherTest, NothingOpensBehindTheTextBox) {
    game().CanOpenMenu = true;
    textBox().ShowTextBox("pemmointroa0");
    stepUntil([] { return textBox().textboxpressnext && !values.IgnoreInput; });
    EXPECT_TRUE(passLeaves(Action::LeftButton));
    EXPECT_TRUE(passLeaves(Action::StartButton));
}

} // namespace
