/*
 * Runs script commands against a real game and checks how mistakes, failed expectations and
 * escaped exceptions are answered. Single commands give back a line of JSON, while a whole script
 * gives back the text of its first failure, or nothing. The last test has a component throw from
 * inside a routine, to see that the commands after it still get an answer.
 */
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "playtest/script.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using ScriptTest = GameTest;

// Runs out of memory in the middle of a routine, as the game might at any step.
class Greedy : public Component {
    void start() override { startRoutine(grab()); }
    Routine grab() {
        // The wait moves the throw out of start and into a later frame, where the routine is
        // resumed.
        co_await seconds(0.1F);
        throw std::bad_alloc();
    }
};

TEST_F(ScriptTest, AMistakeIsAnsweredAndNeverPasses) {
    for (const char* line :
         {"dance", "frames", "frames -1", "frames 1 2", "key Nothing", "pad a", "resize 0x0", "click mainmenu start",
          "expect /frame 99", "expect /nothing 1", "expect /save/Nothing null", "expect-absent /frame",
          "expect-has /GameState menus", "until /frame 99 5", "bot continue 9"})
        EXPECT_THAT(runCommand(test(), line).value().json, testing::StartsWith(R"({"ok":false,"error":)")) << line;
}

TEST_F(ScriptTest, AScriptStopsAtItsFirstFailureWithTheLine) {
    std::istringstream script("# a comment\n\nframes 2 # another\nexpect /frame 3\nframes 5\n");
    std::ostringstream answers;
    EXPECT_EQ(runScript(test(), script, answers), "line 4: /frame is 2, not 3");
    EXPECT_EQ(state("/frame"), "2");
}

TEST_F(ScriptTest, TheSameSeedAndInputGiveTheSamePicture) {
    for (const char* file : {"/first.png", "/second.png"}) {
        // Each pass launches a new game with the fixture's same seed.
        begin();
        play("shot " + dataFile(file));
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both pictures.
    EXPECT_TRUE(readFile(dataFile("/first.png")).value() == readFile(dataFile("/second.png")).value());
}

TEST_F(ScriptTest, WhatEscapesTheGameEndsItAndEveryLaterCommandIsAnsweredWithoutIt) {
    begin();
    engine().scene().top().addChild("greedy").add<Greedy>();
    EXPECT_THAT(runCommand(test(), "frames 30").value().json, testing::HasSubstr("bad_alloc"));
    for (const std::string& line : {std::string("frames 1"), std::string("state"), "shot " + dataFile("/after.png")})
        EXPECT_THAT(runCommand(test(), line).value().json, testing::HasSubstr("can't go on")) << line;
}

} // namespace
