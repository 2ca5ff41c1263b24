// Whole runs, played by the bot.
#include "delivery/door/customer_talk.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshness_game.h"
#include "delivery/run_test.h"
#include "driving/turbo/turbo.h"
#include "playtest/bot/home.h"

#include <set>

namespace {

class WholeRuns : public RunTest, public testing::WithParamInterface<std::string> {};

TEST_P(WholeRuns, FiveFromANewGameMeetEveryFreshnessGameOverAFewSeeds) {
    if (GetParam() == "touch") options.platform = PlatformKind::Android;
    std::set<std::string_view> games;
    bool usedTurbo = false;
    // Serves as a goal that is never reached: it returns false each time, so the run is played to
    // its end while the lambda notes what it sees. No game in play gives a null pointer, which is
    // skipped.
    const auto watch = [&] {
        if (const FreshnessGame* current = foodPickup().gameInPlay()) games.insert(current->pageName());
        usedTurbo = usedTurbo || turbo().driveboostactive;
        return false;
    };
    // Games seen add up over the launches, because the set lives outside the loop. It stops once
    // three are found and tries seeds 11 to 14 at most.
    for (int seed = 11; seed < 15 && games.size() < 3; ++seed) {
        options.seed = seed;
        launch();
        if (GetParam() == "pad") play("pad attach xbox");
        play("bot begin");
        Bot bot(test());
        for (int run = 0; run < 5; ++run) bot.playUntil(watch, [&] { deliver(bot); });
        EXPECT_GE(save().deliveries(), 5);
        play("expect-nothing-missing");
    }
    EXPECT_EQ(games.size(), 3U);
    EXPECT_TRUE(usedTurbo);
}

INSTANTIATE_TEST_SUITE_P(Devices, WholeRuns, testing::Values("keys", "pad", "touch"));

TEST_F(RunTest, BusinessesAndPillsThatWereBoughtShowInTheNextPay) {
    beginPastFirstRun();
    save().XXMoney = 2000;
    play("bot goto MainNeighborhood");
    Bot bot(test());
    for (const auto& [plot, business] :
         {std::pair{"kettle3", "bank"}, {"kettle4", "gasnh"}, {"kettle6", "mida"}, {"kettle5", "pharm"}}) {
        buyLand(bot, plot);
        buildOnPlot(bot, plot, business);
    }
    takePill(bot, pillactive::brain);
    // Cleared after the building is done, so the totals hold just the costs of the next run.
    save().TotalGasCosts = save().TotalMainCosts = 0;

    playUntilResults();
    EXPECT_EQ(line(15), "8.00%");
    // The panel shows the full cost while the save is charged a fifth less, thanks to gasnh for
    // fuel and mida for repairs. A displayed 10.00 is booked as 8.00.
    EXPECT_NEAR(save().TotalGasCosts, figure(16) * 0.8, 0.005);
    EXPECT_NEAR(save().TotalMainCosts, figure(17) * 0.8, 0.005);

    play("bot deliver\nbot goto MainNeighborhood");
    takePill(bot, pillactive::happy);
    playUntilResults();
    EXPECT_EQ(line(15), "5.00%");
    const float style = GetCarStyle(game().OrderActiveCar()->Style());
    // The base score of 0.015 is scaled by the style of the car in use and then by 1.05 for the
    // happy pill. A style of -0.12 would give 0.01386.
    EXPECT_FLOAT_EQ(customerTalk().outcome.scores.goodreactionscore, 0.015F * (1 + style) * 1.05F);
}

} // namespace
