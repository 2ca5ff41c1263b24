/*
 * Plays the preparation game and the three freshness games, tiles, catching and cards, and checks
 * what they leave in the order and in the save. The MiniGames fixture sets up a run with the
 * courier inside a restaurant; a test then opens a game through the counter or directly, gets past
 * its start panel with Confirm and steps until the game waits for a pick. Results are read from
 * the newest order once the game is over. The suite by hand repeats two tests with keys, a pad and
 * touch, and two plain tests check the drawing of rounds and the number of card turns without a
 * game.
 */
#include "core/maingame.h"
#include "core/util/lists.h"
#include "delivery/freshness/card_deck.h"
#include "delivery/freshness/card_game.h"
#include "delivery/freshness/catch_game.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshv2itemdrop.h"
#include "delivery/freshness/tile_game.h"
#include "delivery/prep/prep_game.h"
#include "engine/platform/random.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/games.h"
#include "playtest/bot/walking.h"
#include "support/game_test.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

#include <set>

namespace {

class MiniGames : public GameTest {
protected:
    // A run whose newest order waits in the restaurant that the courier has just entered.
    void beginRun(int orders = 1) {
        begin();
        courier().LockMovement = false;
        showWalkingControls();
        game().hascurrentoder = true;
        game().orderCarIndex = 0;
        // The orders are equal copies for the restaurant entered below; "dp" has to match the
        // "Plaza0_dp" interior.
        game().CurrentOrder.assign(orders, {.restcodename = "dp", .itemcount = 3, .pickupminutesleft = 30});
        // With several orders the first counts as fetched, so that the last is the one still
        // waiting at this counter.
        if (orders > 1) game().CurrentOrder.front().PickUpOrder();
        areas().SetInteriorActive("Plaza0_dp", true, "entrance");
        step();
    }

    // Goes the way a player does, so the game itself decides whether a freshness game or the skip
    // question follows. Use startGame to get a particular one.
    void askAtCounter() {
        Bot bot(test());
        approach(bot, *areas().ActiveInterior->findMarker("pickup"));
        interact(bot);
    }

    // Opens one given game without the counter and lets the bot read on until its start panel
    // waits. The Confirm at the end is a real press, and the game must not also take it as its
    // first move.
    template <class Game>
    Game& startGame() {
        Game& started = feature<Game>();
        started.StartPUFG();
        Bot bot(test());
        bot.keepAt(
            "the start panel", [&] { return started.awaitsStart(); }, [&] { bot.readOn(); });
        press(Action::Confirm);
        return started;
    }

    void startPrep() {
        prepGame().OpenPrep();
        stepUntil([] { return prepGame().awaitsStart(); });
        press(Action::Confirm);
        stepUntil([] { return prepGame().awaitsPick(); });
    }

    // Presses up to count keys whose piece is missing from the pattern, or is not, as asked. Keys
    // are taken in a fixed order from the first, so a second call in the same round picks the same
    // ones again.
    void pressKeys(const TileGame& tiles, bool missing, int count) {
        // Chosen beforehand, since a press may end the round.
        std::vector<Action> chosen;
        const TileRound& round = tiles.round();
        for (int key = 0; key < pickCount && std::ssize(chosen) < count; ++key)
            if (round.isMissing(round.PUFGKeyToPiece[key]) == missing) chosen.push_back(pickActions[key]);
        for (const Action action : chosen) press(action);
    }

    void waitUntilWalking() {
        stepUntil([] { return values.GameState == gamestate::maingame; });
    }

    // The newest order, which is the one the games work on. The list must not be empty.
    static DeliverOrder& order() { return game().CurrentOrder.back(); }
};

enum class Hands { Keys, Pad, Touch };

class MiniGamesByHand : public MiniGames, public testing::WithParamInterface<Hands> {
protected:
    void SetUp() override {
        // The platform has to be chosen before beginRun starts the game, while the pad is attached
        // to a running one.
        if (GetParam() == Hands::Touch) options.platform = PlatformKind::Android;
        beginRun();
        if (GetParam() == Hands::Pad) play("pad attach switch\nframes 70");
    }
};

INSTANTIATE_TEST_SUITE_P(All, MiniGamesByHand, testing::Values(Hands::Keys, Hands::Pad, Hands::Touch));

TEST_P(MiniGamesByHand, TheSecondSuccessInARowEarnsASkip) {
    save().PrepGameSuccessStreek = 1;
    // The streak starts at 1, so the first success makes it 2. The next game opens with the skip
    // earned, and after it the streak is back at 0.
    for (const int streakAfter : {2, 0}) {
        order().WellPrepared = false;
        // A wrong value on purpose: opening the preparation has to select the newest order, at
        // index 0, by itself.
        game().CurrentOrderActive = 1;
        prepGame().OpenPrep();
        EXPECT_EQ(game().CurrentOrderActive, 0);
        // The clock stands during the first game but still runs when the second one opens with a
        // streak of 2.
        EXPECT_EQ(game().clockRuns(), streakAfter == 0);
        Bot bot(test());
        playPrepGame(bot);
        EXPECT_TRUE(order().WellPrepared);
        EXPECT_EQ(save().PrepGameSuccessStreek, streakAfter);
        stepUntil([] { return game().area.RestPlaza && !values.IgnoreInput; });
    }
}

TEST_P(MiniGamesByHand, EveryFreshnessGameCanBePlayedWell) {
    std::set<std::string_view> played;
    // Comes back to the counter until all three games have been seen; the limit of 20 keeps a game
    // that never turns up from looping forever, and the count after the loop then fails.
    for (int pickups = 0; pickups < 20 && played.size() < 3; ++pickups) {
        order().OrderPickedUp = false;
        order().FreshnessMeter = 0;
        areas().SetInteriorActive("Plaza0_dp", true, "entrance");
        askAtCounter();
        const std::string_view page = foodPickup().gameInPlay()->pageName();
        played.insert(page);
        const int minutesLeft = order().pickupminutesleft;

        Bot bot(test());
        playFreshnessGame(bot);
        // The card game is held to a lower mark than the other two, 0.15 against 0.35.
        EXPECT_GE(order().FreshnessMeter, page == "FreshnessV3" ? 0.15F : 0.35F) << page;
        EXPECT_TRUE(order().PickedUpOnTime);
        // Playing must cost no pickup time, however long the bot takes.
        EXPECT_EQ(order().pickupminutesleft, minutesLeft);
        EXPECT_TRUE(courier().takesInput());
    }
    EXPECT_EQ(played.size(), 3U);
    EXPECT_TRUE(contains(save().RewardsEarned, "PUFGSession1"));
    EXPECT_TRUE(contains(save().RewardsEarned, "foodcatch1"));
}

TEST(PrepRound, TheWantedItemLiesOnceAndOnAPick) {
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        const PrepRound round = drawPrepRound(12, random);
        ASSERT_LT(round.prepwidgettarget, pickCount);
        ASSERT_EQ(round.items[round.prepwidgettarget], round.wanted());
        // A second copy on another pick would make a right-looking answer count as wrong.
        ASSERT_EQ(std::count(round.items.begin(), round.items.end(), round.wanted()), 1);
    }
}

TEST_F(MiniGames, PrepRoundsShareOneTimeAndATimeOutKeepsTheStreak) {
    beginRun();
    save().PrepGameSuccessStreek = 1;
    save().UpPrepGame = 2;
    startPrep();
    step(300);
    press(pickActions[prepGame().round().prepwidgettarget]);
    stepUntil([] { return prepGame().awaitsPick(); });
    // The second round shows what the first left over; a fresh time for each round would show more
    // after 300 frames of waiting.
    EXPECT_EQ(label("PrepGame", "pufgresult"), "5.9");

    // Nothing is pressed in the second round, so its time runs out. That leaves the order
    // unprepared but keeps the streak at 1, unlike a wrong click, which sets it to 0.
    stepUntil([] { return !prepGame().awaitsPick(); });
    play("expect-has /labels/PrepGame/pufgresult \"Time's up! \"\nexpect-fits");
    waitUntilWalking();
    EXPECT_FALSE(order().WellPrepared);
    EXPECT_EQ(save().PrepGameSuccessStreek, 1);
}

TEST_F(MiniGames, AWrongClickEndsThePrepGameAndTheStreak) {
    beginRun();
    save().PrepGameSuccessStreek = 1;
    startPrep();
    // The neighbour of the right pick, wrapping to 0 after the last one, so it is a valid button
    // and never the wanted one.
    const std::string wrong = std::to_string((prepGame().round().prepwidgettarget + 1) % pickCount);
    play("click PrepGame button" + wrong + "\nexpect /sprites/PrepGame/icon" + wrong + " \"closexred\"");
    waitUntilWalking();
    EXPECT_FALSE(order().WellPrepared);
    EXPECT_EQ(save().PrepGameSuccessStreek, 0);
}

TEST_F(MiniGames, TheSkipQuestionHoldsTheCourierAndPassesTheFreshnessOn) {
    beginRun(2);
    // Has to be set before the counter is asked, since the question quotes it as 28%.
    game().CurrentOrder.front().FreshnessMeter = 0.28F;
    askAtCounter();
    const Vec2 place = courier().position();
    // Neither walking nor Escape may get the courier away from the open question; only an answer
    // does.
    play("expect-has /labels/DialogueTwo/text \" 28% \"\nkey Down down\nframes 30\nkey Down up\nkey Escape");
    EXPECT_EQ(state("/buttons/SM1"), "");
    EXPECT_EQ(courier().position(), place);
    EXPECT_EQ(values.GameState, gamestate::maingame);

    press(Action::Cancel);
    EXPECT_TRUE(game().ReadyToDrive());
    EXPECT_EQ(order().FreshnessMeter, 0.28F);
    EXPECT_TRUE(courier().takesInput());
    // He still stands at the counter, but with the order fetched Confirm must bring up neither the
    // question nor a game.
    press(Action::Confirm);
    EXPECT_FALSE(game().dialoguelargevisible || game().pufgrunning);
}

TEST_F(MiniGames, TileMissesCarryOverAndAUsedKeyIsDead) {
    beginRun();
    const TileGame& tiles = startGame<TileGame>();
    stepUntil([&] { return tiles.awaitsPick(); });
    // Both calls press the same two wrong keys, and only the first presses count: 3 misses less 2
    // leave 1. If used keys still counted, none would be left.
    for (int i = 0; i < 2; ++i) pressKeys(tiles, false, 2);
    EXPECT_EQ(label("FoodPuzzleParents", "misstext"), "Misses left: 1");
    // Completing the round leads to the next one, where the single miss carried over is spent at
    // once and ends the game.
    pressKeys(tiles, true, 2);
    stepUntil([&] { return tiles.awaitsPick(); });
    pressKeys(tiles, false, 1);
    EXPECT_FALSE(tiles.awaitsPick());

    waitUntilWalking();
    EXPECT_EQ(order().FreshnessMeter, 0.07F);
    EXPECT_EQ(save().FreshComplete, 1);
    EXPECT_TRUE(order().OrderPickedUp);
}

TEST_F(MiniGames, TheBagStopsAtTheEdgeAndTheCatchLastsItsTime) {
    beginRun();
    save().UpFreshTimer = 1;
    // The saved count goes on across games, so only the difference belongs to this catch: 4 more
    // items would mean a freshness of 0.1.
    const int caughtBefore = save().FreshV2ItemsCaught;
    const CatchGame& catching = startGame<CatchGame>();
    stepUntil([&] { return catching.isPlaying(); });
    play("key Left down\nframes 30");
    EXPECT_NEAR(catching.bagX(), -120, 0.01);
    // 21 seconds on a timer that runs a little fast are 1253 frames.
    step(1222);
    EXPECT_EQ(catching.bagX(), -350);
    EXPECT_TRUE(catching.isPlaying());
    step();
    EXPECT_FALSE(catching.isPlaying());
    EXPECT_NEAR(order().FreshnessMeter, 0.025 * (save().FreshV2ItemsCaught - caughtBefore), 1e-5);
}

TEST_F(MiniGames, NothingFallsOrCountsWhileThePadIsOut) {
    beginRun();
    play("pad attach xbox\nframes 70");
    const CatchGame& catching = startGame<CatchGame>();
    stepUntil([&] { return catching.isPlaying(); });
    // The 1500 frames are more than the whole catch of 1253 frames in the test above, so a timer
    // that ran on would have ended the game.
    play("frames 2\npad detach\nframes 1\nexpect /disconnectpause true\nframes 1500");
    EXPECT_TRUE(catching.isPlaying());
    EXPECT_EQ(std::ranges::count_if(catching.items(), &freshv2itemdrop::isComing), 1);
}

TEST_F(MiniGames, TheLastCardMustBeKept) {
    beginRun();
    const CardGame& cards = startGame<CardGame>();
    step(10);
    ASSERT_TRUE(cards.awaitsCard()) << "the Confirm that started the game turned a card";

    for (int turn = 1; turn <= 3; ++turn) {
        // A dish that was turned down must leave no freshness behind.
        EXPECT_EQ(order().FreshnessMeter, 0);
        // A card from an earlier turn answers with a sound only and must not use up the new turn.
        if (turn > 1) play("click FreshnessV3 flipcard1\nexpect-has /sounds 21");
        play("click FreshnessV3 flipcard" + std::to_string(turn));
        stepUntil([&] { return cards.awaitsVerdict(); }, 122);
        press(Action::Cancel);
    }
    // The third Cancel had no effect: no turns are left, so the verdict stays open until the dish
    // is kept.
    ASSERT_TRUE(cards.awaitsVerdict());
    const float dish = order().FreshnessMeter;
    EXPECT_GE(dish, 0.15F);
    play("expect-fits\nclick FreshnessV3 keepv3");
    waitUntilWalking();
    EXPECT_EQ(order().FreshnessMeter, dish);
}

TEST_F(MiniGames, TheDevelopmentKeyStartsAGameAnywhere) {
    options.development = true;
    begin();
    play("key F4\nexpect /GameState \"puzzle\"");
    Bot bot(test());
    playFreshnessGame(bot);
    // The test sets up no order itself, so the key has to provide one, or there would be nothing
    // for order() to return.
    EXPECT_TRUE(order().OrderPickedUp);
}

TEST(CardDeck, UpgradesAddTurns) {
    // Every second level adds a turn to the first three: level 5 gives 3 + 5 / 2 = 5 in whole
    // numbers.
    const std::array turns{3, 3, 4, 4, 5, 5};
    for (int level = 0; level < std::ssize(turns); ++level) EXPECT_EQ(cardTurns(level), turns[level]);
}

} // namespace
