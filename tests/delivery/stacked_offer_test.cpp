/*
 * Plays runs in which a second order is offered while the first is in hand, and checks what
 * happens when it is refused, accepted, skipped at pickup or cut off by quitting. The tests start
 * with comeOutWithFood(), which sets the countdown and the number of offers, and most then call
 * openOffer(), which waits for the offer and opens it. After that they answer by key or leave the
 * run to the bot. They judge the result by the orders in hand, the panel's figures and the saved
 * totals.
 */
#include "delivery/orders/stacked_offer.h"
#include "delivery/run_test.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/walking.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/finds/finds.h"

#include <algorithm>

namespace {

class StackedTest : public RunTest {
protected:
    // In the plaza with the first order in hand, and two offers to come.
    void comeOutWithFood() {
        beginPastFirstRun();
        // Sets the record to four deliveries, so that a run with both orders delivered ends at the
        // 6 expected below.
        save().AllDeliveryScore.resize(4);
        playUntilOnFootIn(gamestate::maingame);
        // Two offers, so that a test can refuse one and still accept the next. Both values are set
        // on foot before going in, which lets the check below show that the countdown did not move
        // indoors.
        game().StackedOrdersOfferRemain = 2;
        game().StackedOrderTimerRemain = 2;
        playUntil([] { return game().ReadyToDrive() && game().area.RestPlaza; });
        ASSERT_EQ(game().StackedOrderTimerRemain, 2) << "the countdown stands still indoors";
    }

    void openOffer() {
        // Waits for input as well as for the offer, since the offer can be present while
        // IgnoreInput is still set.
        stepUntil([] { return game().stackedorderpresent && !values.IgnoreInput; });
        Bot(test()).use(Action::LeftButton, "SM1", "opendeliver");
        ASSERT_TRUE(stackedOffer().isShown());
    }

    void quitAndDeliverAgain() {
        Bot bot(test());
        openMenu(bot);
        saveAndQuit(bot);
        play("bot continue 0");
        EXPECT_FALSE(game().stackedorderpresent || game().hascurrentoder);
        EXPECT_EQ(label("TopPanel", "dhdropaddress") + label("TopPanel", "addresstext"), "");
        // Read after the save is loaded, so the comparison leaves out what happened before
        // quitting.
        const int before = save().deliveries();
        play("bot deliver");
        EXPECT_GT(save().deliveries(), before);
    }
};

TEST_F(StackedTest, RefusedThenAcceptedAndDeliveredWithTheCostsChargedOnce) {
    comeOutWithFood();
    openOffer();
    press(Action::LeftButton);
    press(Action::Cancel);
    EXPECT_EQ(game().CurrentOrder.size(), 1);
    EXPECT_FALSE(save().AcceptStat.back());
    // Uses up the second of the two offers.
    openOffer();
    play("expect-fits\nclick Orders accept\nframes 1");
    ASSERT_EQ(game().CurrentOrder.size(), 2);
    EXPECT_EQ(game().CurrentOrder[1].TargetNH, game().CurrentOrder[0].TargetNH);
    EXPECT_EQ(label("TopPanel", "ordercount1"), "Order 2 of 2");

    playUntil([] { return game().pufgrunning; });
    EXPECT_FALSE(game().CurrentOrder[1].OrderPickedUp) << "this one is played for";

    // Taken before the results of either order, so the difference at the end spans the whole run.
    const double fuelBefore = save().TotalGasCosts;
    playUntilResults();
    const double fuel = figure(16);
    const double firstPay = figure(18);
    playUntil([] { return game().CurrentOrderActive == 1; });
    // Both orders go to the same neighborhood, so they need two separate doors.
    EXPECT_NE(areas().ActiveInterior->DropOff1.get(), areas().ActiveInterior->DropOff2.get());
    playUntilResults();
    // Three lines of "n/a" joined: the second order's results show no fuel or repair costs, as the
    // first has already carried them.
    EXPECT_EQ(line(1) + line(16) + line(17), "n/an/an/a");
    const double secondPay = figure(18);
    // Cleared so that the record set at the end of this run is its own pay and not an earlier,
    // higher one.
    save().RecordHighOrderPay = 0;
    play("bot deliver");
    EXPECT_NEAR(save().TotalGasCosts - fuelBefore, fuel, 0.005);
    // Both pays are read from text in cents, each up to 0.005 off, so their sum needs twice the
    // tolerance of the single fuel figure above.
    EXPECT_NEAR(save().RecordHighOrderPay, firstPay + secondPay, 0.011);
    EXPECT_EQ(save().deliveries(), 6);
}

TEST_F(StackedTest, ItsPickupCanBeSkippedOnAPhone) {
    options.platform = PlatformKind::Android;
    comeOutWithFood();
    openOffer();
    playUntil([] { return game().dialoguelargevisible; });
    Bot(test()).answer(Action::Cancel);
    stepUntil([] { return game().ReadyToDrive(); }, 300);
    // With its pickup skipped, the second order takes over the freshness of the first.
    EXPECT_EQ(game().CurrentOrder[1].FreshnessMeter, game().CurrentOrder[0].FreshnessMeter);
    play("bot deliver");
    EXPECT_EQ(save().deliveries(), 6);
}

TEST_F(StackedTest, AcceptingAtADoorDoesNotOpenIt) {
    comeOutWithFood();
    // More than the usual 2, to leave time to walk to the door before the offer comes.
    game().StackedOrderTimerRemain = 15;
    Bot bot(test());
    const auto& warps = areas().ActiveInterior->Positions;
    // Picks the first warp that is not a mere marker, so one with a door to enter.
    approach(bot, **std::ranges::find(warps, false, [](const AreaWarp* warp) { return warp->MarkerOnly; }));
    openOffer();
    // The same press could both accept the offer and enter the door beside the courier. It must do
    // only the first, and the click below shows that the door still works.
    press(Action::Confirm);
    EXPECT_EQ(game().CurrentOrder.size(), 2);
    EXPECT_FALSE(game().AreaWarpInProgress);
    play("click SM1 enterbutton");
    EXPECT_TRUE(game().AreaWarpInProgress) << "the door is still on offer";
}

TEST_F(StackedTest, QuittingWithAnOfferWaitingLeavesNothingBehind) {
    comeOutWithFood();
    stepUntil([] { return game().stackedorderpresent && !values.IgnoreInput; });
    quitAndDeliverAgain();
}

TEST_F(StackedTest, QuittingBetweenTheTwoHousesLeavesNothingBehind) {
    comeOutWithFood();
    openOffer();
    // Index 1 is the second order, so the first customer has been served by now.
    playUntil([] { return game().CurrentOrderActive == 1; });
    step(2);
    quitAndDeliverAgain();
}

TEST_F(StackedTest, TheBotTakesWhatItIsOfferedAndWhatLiesAbout) {
    comeOutWithFood();
    finds().CreateHiddenItems(true);
    const int found = save().HiddenItemsFound;
    play("bot deliver");
    EXPECT_EQ(save().deliveries(), 6);
    EXPECT_GE(save().HiddenItemsFound, found + 2);
}

} // namespace
