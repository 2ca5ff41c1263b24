/*
 * Plays through the menu of a continued game: buying upgrades, paying debts, reward notices and
 * messages. Tests start from a prepared record or a stored game, act through the bot, scripted
 * keys and clicks or the click handlers themselves, and then compare the record and the labels.
 * The purchase test runs once for each kind of device, and its result must be the same on all.
 */
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/menu.h"
#include "support/game_test.h"

namespace {

class Menu : public GameTest {
protected:
    // The record is changed in a running game, handed over by SubmitMiscInfo and taken up again
    // after a new launch, so the tests begin with a continued game and not with values just set.
    void settleInWith(double money) {
        begin();
        save().StoryLevel = 4;
        save().XXMoney = money;
        rewards().AddInvItem(itemtype::gpsupdate, 1);
        game().SubmitMiscInfo();
        launch();
        play("bot continue 0");
    }

    // A game whose two messages haven't been read.
    void continueWithUnreadMessages() {
        laySavedGame("veteran");
        launch();
        play("bot continue 0");
    }
};

struct Device {
    const char* name;
    PlatformKind platform;
    bool pad;

    // GoogleTest finds this by the argument's type and prints the name; otherwise it would show
    // the struct's bytes.
    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
};

class MenuOn : public Menu, public testing::WithParamInterface<Device> {};

} // namespace

TEST_P(MenuOn, PurchasesTakeExactlyTheirPriceAndOutlastQuitting) {
    options.platform = GetParam().platform;
    settleInWith(1000.10);
    if (GetParam().pad) play("pad attach switch\nframes 70");
    {
        Bot bot(test());
        openMenu(bot);
        buySkills(bot);
        buyDeliveryGear(bot);
        payDebt(bot, Debt::House);
        payDebt(bot, Debt::Card, 300);
        EXPECT_EQ(label("TopPanel", "money"), "$315.11");
        saveAndQuit(bot);
    }
    play("bot continue 0");
    // Compared exactly, where the label shows only cents: 1000.10 less 684.99 spent must be 315.11
    // to the last bit, so the sums may not drift.
    EXPECT_EQ(save().XXMoney, 315.11);
    EXPECT_EQ(save().HDebt, 0);
    EXPECT_EQ(save().CCDebt, 550.68);
    EXPECT_EQ(std::tie(save().UpStre, save().UpLuck, save().EducationLevel, save().UpGPS), std::tuple(1, 1, 1, 1));
    // The one item that settleInWith added is used up by the GPS upgrade.
    EXPECT_EQ(save().InvItemCount(itemtype::gpsupdate), 0);
    play("expect-has /save/RewardsEarned \"AllUp1\"");
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuOn,
                         testing::Values(Device{"keys", PlatformKind::Linux, false},
                                         Device{"pad", PlatformKind::Windows, true},
                                         Device{"touch", PlatformKind::Android, false}));

TEST_F(Menu, NothingIsSoldWithoutTheMoneyOrPastTheLastLevel) {
    settleInWith(60);
    // One below the last level, whose price takes all of the 60.
    save().UpStre = 4;
    play("key Escape\nclick SM1 upgrades\nkey Z\nkey Z");
    EXPECT_EQ(label("CharacterUpgrade", "upmain0"), "Maxed");
    play("click CharacterUpgrade UP1");
    // Calls the handler past the button, so the handler itself has to refuse when the money is 0.
    clickHandlers().callWithValue("CharacterUpgradeClick", 1);
    EXPECT_EQ(std::tie(save().XXMoney, save().UpPer), std::tuple(0.0, 0));

    save().XXMoney = 100;
    // Now there is money but no level left, and again the handler must refuse by itself.
    clickHandlers().callWithValue("CharacterUpgradeClick", 0);
    EXPECT_EQ(save().UpStre, 5);

    play("click CharacterUpgrade UP6\nkey Z\nexpect /dialoguelargevisible true\nkey C");
    EXPECT_EQ(std::tie(save().XXMoney, save().CCDebt, save().EducationLevel), std::tuple(47.5, 748.18, 1));
}

TEST_F(Menu, OpeningItTwiceStillReturnsToTheGame) {
    settleInWith(0);
    play("key Escape");
    // Opening the open menu again must not note the menu as the place to return to, or Escape
    // would lead back into it.
    clickHandlers().call("MM1Open");
    play("key Escape");
    EXPECT_EQ(values.GameState, gamestate::maingame);
}

TEST_F(Menu, RewardsAreAnnouncedInTurn) {
    settleInWith(0);
    rewards().AddReward("Chat1");
    // Both rewards are added before a frame passes. The second has to wait its turn instead of
    // replacing the first, and the label is emptied after it.
    rewards().AddReward("Chat2");
    const std::string first = label("AreaWarpParent", "rewardtext");
    EXPECT_EQ(first, "Reward earned:\n" + texts().FindText("rwtChat1"));
    step(200);
    EXPECT_NE(label("AreaWarpParent", "rewardtext"), first);
    EXPECT_NE(label("AreaWarpParent", "rewardtext"), "");
    step(200);
    EXPECT_EQ(label("AreaWarpParent", "rewardtext"), "");
}

TEST_F(Menu, UnreadMessagesAreMarkedAsSoonAsAGameIsContinued) {
    continueWithUnreadMessages();
    // The mark has to be there before the menu is first opened.
    EXPECT_NE(state("/sprites/SM1/menuex"), "");
    play("key Escape");
    EXPECT_NE(state("/sprites/SM1/messageex"), "");
}

TEST_F(Menu, LeavingTheInboxBringsBackTheMenusOwnControls) {
    continueWithUnreadMessages();
    play("key Escape\nclick SM1 message\nkey X\nexpect-has /buttons/SM1 \"menuback\"");
}
