/*
 * Checks the words a player gets when the game cannot start, or runs without a lock on its data
 * folder. For refusals, tell passes in a box that only records, catches standard error as well,
 * and hands both back for comparison. The notice about the lock is read from the title screen.
 */
#include "app/launch_messages.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

struct Told {
    std::string line;
    std::vector<std::string> boxes;
};

Told tell(const std::function<void(const ErrorBox& box)>& telling) {
    Told told;
    // GoogleTest allows one capture of standard error at a time, so calls of tell must not be
    // nested.
    testing::internal::CaptureStderr();
    telling([&](const std::string& title, const std::string& text) { told.boxes.push_back(title + ": " + text); });
    told.line = testing::internal::GetCapturedStderr();
    return told;
}

// A player who started the game from a desktop menu sees no terminal, so the words are shown in a box as well.
TEST(LaunchMessages, WhatKeepsTheGameFromStartingIsOneLineAndTheSameWordsInABox) {
    // The reason is cut at its first line break, so its second line appears neither in the
    // terminal nor in the box.
    const Told damaged = tell([](const ErrorBox& box) {
        EXPECT_EQ(refuseAloud("the baked scene is damaged\nat its third line", 1, box), 1);
    });
    EXPECT_EQ(damaged.line, "dedezoda: the baked scene is damaged\n");
    EXPECT_EQ(damaged.boxes, std::vector<std::string>{"Dedezoda Duvu: the baked scene is damaged"});

    // Here the line break and the tab belong to a folder's name, so they are written as escapes
    // and nothing is cut.
    const Told second = tell([](const ErrorBox& box) { EXPECT_EQ(refuseSecondCopy("/saves/of\nmine\t2", box), 1); });
    EXPECT_EQ(second.line,
              "dedezoda: another copy of the game is already running with its saves in /saves/of\\nmine\\t2\n");
    ASSERT_EQ(second.boxes.size(), 1U);
    EXPECT_THAT(second.boxes[0], HasSubstr("/saves/of\\nmine\\t2. Close that one first."));
}

TEST(LaunchMessages, AFolderNameIsShownWholeOnOneLine) {
    // Control characters become escapes, while letters outside ASCII stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ana/.local/share/dedezoda", "/home/ana/.local/share/dedezoda"},
        {"/saves\r\nnext", "/saves\\r\\nnext"},
        {"/a\x1b[2Jb\x7f", "/a\\x1b[2Jb\\x7f"},
        {"/Fjällvägen", "/Fjällvägen"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(oneLineName(name), shown);
}

class UnlockedFolder : public GameTest {};

TEST_F(UnlockedFolder, TheTitleSaysSoOnlyWhenNoLockCouldBeHad) {
    for (const bool unlocked : {false, true}) {
        options.dataFolderUnlocked = unlocked;
        launch();
        play("until /focus/mmbuttonwidget start");
        // The notice has to be empty exactly when the folder is locked, so a text that was always
        // there, or never, would fail one of the two rounds.
        EXPECT_EQ(label("mainmenu", "foldernotice").empty(), !unlocked);
        if (unlocked) {
            EXPECT_THAT(label("mainmenu", "foldernotice"), HasSubstr("one copy at a time"));
        }
    }
}

} // namespace
