/*
 * Checks saving as the player meets it: taking, continuing, filling and deleting slots, the
 * automatic save, a save that fails, and the clock. Most tests lay save files directly, then drive
 * the game by commands or set its state and step it. The file helpers return something that tests
 * true on failure, hence ASSERT_FALSE around them.
 */
#include "core/maingame.h"
#include "core/save/save_json.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

class SlotsTest : public GameTest {
protected:
    std::string slotFile(int slot) const { return dataFile("/DedezodaDuvuSave_" + std::to_string(slot) + ".txt"); }

    void laySave(int slot, const std::string& name) {
        miscinfo record;
        record.IsNew = false;
        record.NHName = name;
        record.StoryLevel = 4;
        ASSERT_FALSE(replaceFile(slotFile(slot), toJson(record)));
    }
};

TEST_F(SlotsTest, ANewGameTakesTheFirstFreeSlotAndSavesItselfEveryMinute) {
    laySave(0, "Old Town");
    laySave(2, "Newer Town");
    begin();
    // Slots 0 and 2 are taken, so the gap between them comes before any slot after the last save.
    EXPECT_EQ(game().SaveSlot, 1);
    save().XXMoney = 77.5;
    // Waits on the file and not on the game's memory. A file that is missing or cannot be parsed
    // counts as a default record, and the wait goes on.
    stepUntil([&] { return parseSave(readFile(slotFile(1)).value_or("")).value_or(miscinfo{}).XXMoney == 77.5; });
    EXPECT_EQ(label("TopPanel", "savetext"), "Game saved");
    step(181);
    EXPECT_EQ(label("TopPanel", "savetext"), "");

    // The save written above is continued under another kind of platform.
    options.platform = PlatformKind::IPhone;
    launch();
    play("bot continue 1\nexpect /save/XXMoney 77.5");
}

// Made here rather than kept in files: a long career with many stored values, and a name as long as a file may be.
TEST_F(SlotsTest, AHugeCareerAndAHugeNameAreContinued) {
    constexpr int deliveries = 10'000;
    constexpr int storedValues = 100'000;
    miscinfo career;
    career.IsNew = false;
    career.StoryLevel = 4;
    career.AllDeliveryScore.assign(deliveries, 12.5);
    for (int value = 0; value < storedValues; ++value) career.SetIntValue("count" + std::to_string(value), value);
    career.PrepareSave({});
    ASSERT_FALSE(replaceFile(slotFile(0), toJson(career)));
    laySave(1, "");
    miscinfo named = parseSave(readFile(slotFile(1)).value()).value();
    for (int word = 0; word < 250'000; ++word) named.NHName += "Elm ";
    ASSERT_FALSE(replaceFile(slotFile(1), toJson(named)));

    play("bot continue 0");
    EXPECT_EQ(save().deliveries(), deliveries);
    EXPECT_EQ(save().GetIntValue("count99999", 0), 99'999);
    launch();
    play("bot continue 1");
    // The stored name has 250,000 times 4, a million characters. The game keeps the first 20, the
    // last space included.
    EXPECT_EQ(save().NHName, "Elm Elm Elm Elm Elm ");
}

TEST_F(SlotsTest, WithEverySlotUsedThereIsNoNewGame) {
    for (int slot = 0; slot < saveSlotCount; ++slot) laySave(slot, "Town");
    play("until /focus/mmbuttonwidget continue\nclick mainmenu start\nexpect-absent /focus/keyentrygamepad");
}

TEST_F(SlotsTest, DeletingTheLastGameLeavesNothingToContinue) {
    laySave(2, "Old Town");
    // The first round asks for the deletion and backs out, so the file must still be there. The
    // second round confirms it.
    play(R"(until /focus/mmbuttonwidget start
            key Down
            key Z
            expect /focus {"saveload": "loadbox2"}
            key V
            key X)");
    EXPECT_TRUE(fileExists(slotFile(2)));
    play(R"(key V
            key Z
            key Z
            click mainmenu loadbox2
            until /dialoguelargevisible false 300
            expect /focus {"saveload": "exit"}
            key Z
            expect /focus {"mmbuttonwidget": "start"})");
    EXPECT_FALSE(fileExists(slotFile(2)));
}

TEST_F(SlotsTest, AFailedSaveSaysSo) {
    laySave(0, "Old Town");
    play("bot continue 0");
    // With an ordinary file in the folder's place, nothing can be written beneath that path.
    ASSERT_FALSE(renameFile(options.dataFolder, options.dataFolder + "-moved"));
    ASSERT_FALSE(replaceFile(options.dataFolder, "a file where the folder was"));
    game().SubmitMiscInfo();
    EXPECT_EQ(label("TopPanel", "savetext"), "Could not save the game!");
    // The file has to go before the folder can have its name back, and the folder is moved only if
    // that deletion succeeded.
    ASSERT_FALSE(deleteFile(options.dataFolder) || renameFile(options.dataFolder + "-moved", options.dataFolder));
}

TEST_F(SlotsTest, TheClockKeepsItsPartMinuteOverAPauseAndCountsOrdersDown) {
    laySave(0, "Old Town");
    play("bot continue 0\nuntil /save/CurrentTimeTick 3");
    const int minute = save().CurrentMinute;
    game().MainMenuOpen = true;
    // None of these 600 steps may count, as the menu is open.
    step(600);
    game().MainMenuOpen = false;
    game().hascurrentoder = true;
    game().CurrentOrder.resize(2);
    // The minute turns on the 120th step after the pause and not on the 119th, which holds only if
    // the ticks from before it were kept.
    step(119);
    EXPECT_EQ(save().CurrentMinute, minute);
    step();
    EXPECT_EQ(save().CurrentMinute, minute + 1);
    // The second order is looked at, so the countdown has to reach beyond the first.
    EXPECT_EQ(game().CurrentOrder[1].pickupminutesleft, -1);
}

TEST_F(SlotsTest, TheTestKeysActOnlyInDevelopment) {
    laySave(0, "Old Town");
    for (const bool development : {false, true}) {
        options.development = development;
        launch();
        play("bot continue 0");
        const double before = save().XXMoney;
        play("key F6");
        EXPECT_EQ(save().XXMoney > before, development);
    }
}

} // namespace
