// A fixture with the whole real game, headless, in a data folder of its own. Nothing runs until `launch`, so a test
// can first choose its options and lay files in the folder:
//
//     TEST_F(GameTest, EscapeOpensTheMenu) {
//         begin();
//         play("key Escape");
//         EXPECT_EQ(state("/GameState"), "\"menus\"");
//     }
#pragma once

#include "playtest/playtest.h"

#include <gtest/gtest.h>

class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Puts a file of tests/saves in the first slot, for the next launch.
    void laySavedGame(const std::string& name) const;
    // Starts the game, or starts it again on the same folder. It stands before its first frame.
    void launch();
    // Launches and has the bot play to where the player may first act in a new game.
    void begin();

    // Runs playtest commands, one a line. A failure ends the test.
    void play(const std::string& commands);
    void step(int frames = 1) { test().step(frames); }
    void press(Action action) { test().player().press(action); }
    // Fails the test when the condition doesn't come to hold.
    void stepUntil(const std::function<bool()>& condition, int mostFrames = 3600);

    // The JSON of the state at that pointer; empty when there is nothing.
    std::string state(const std::string& pointer);
    // The text of a label that is on the screen; empty when it isn't.
    std::string label(const std::string& page, const std::string& child);

    // The path of a file in the data folder, given as "/Settings.txt".
    std::string dataFile(const std::string& name) const { return options.dataFolder + name; }
    // Launches first if that hasn't happened.
    Playtest& test();

    PlaytestOptions options{.seed = 1};
    // Otherwise the test fails when the log tells of a missing page, widget, sprite, text or sound.
    bool missesOnPurpose = false;

private:
    void shutDown();

    std::optional<Playtest> running;
};
