/*
 * Calls the rules behind the clock, the tips, the main buttons and debt payments directly, without
 * launching the game. They work on plain values, so a test fills in a PlayState and a record,
 * asks, changes a field and asks again. Nothing is carried from one test to the next.
 */
#include "core/play_state.h"
#include "core/save/miscinfo.h"
#include "interface/hud/hud_rules.h"
#include "interface/menu/money_rules.h"

#include <gtest/gtest.h>

TEST(Clock, NoonIsAfternoonAndMidnightIsMorning) {
    // Hour 0 is written as 12, and minutes get a leading zero while hours don't.
    EXPECT_EQ(IntToTime(0, 5), "12:05 A.M.");
    EXPECT_EQ(IntToTime(11, 59), "11:59 A.M.");
    EXPECT_EQ(IntToTime(12, 0), "12:00 P.M.");
    EXPECT_EQ(IntToTime(13, 7), "1:07 P.M.");
}

TEST(Tips, FollowTheRunAndStopAfterTheFirstDeliveryWhenSwitchedOff) {
    PlayState play;
    miscinfo record;
    // Captures both records by reference, so each call sees the latest changes. No tip at all is
    // turned into the key "none" for comparing.
    const auto tip = [&](bool tipsOn = true) { return chooseTip(play, record, tipsOn).value_or(Tip{"none"}); };
    EXPECT_EQ(tip(false).key, "tip0");

    // One delivery score is enough for the switch to count; before that, tip0 came even with tips
    // off.
    record.AllDeliveryScore = {20};
    play.hascurrentoder = true;
    play.CurrentOrder.resize(2);
    play.CurrentOrder[0].OrderPickedUp = true;
    play.CurrentOrder[0].restcodename = "dp";
    play.CurrentOrder[1].restcodename = "wings";
    play.CurrentOrder[1].restarget = 4;
    play.area = {.RestPlaza = true};
    // The first order is already picked up, so the tip points to the second one's restaurant, 4.
    EXPECT_EQ(tip().restaurant, 4);
    EXPECT_EQ(tip(false).key, "none");

    // Replaces the whole area, which also clears RestPlaza. Nothing is left to fetch at "dp", so
    // there is no tip until the place is "wings".
    play.area = {.restcodename = "dp", .RestaurantInterior = true};
    EXPECT_EQ(tip().key, "none");
    play.area.restcodename = "wings";
    EXPECT_EQ(tip().key, "tip5");
    play.StoryMode = true;
    EXPECT_EQ(tip().key, "none");
}

TEST(MainButtons, AStackedOfferBringsTheOrderButtonEverywhereButIntoARestaurant) {
    PlayState play;
    play.area = {.name = "Plaza0"};
    EXPECT_FALSE(chooseMainButtons(play).order);
    play.ForceOrderScreen = true;
    EXPECT_TRUE(chooseMainButtons(play).order);
    // Being inside a restaurant wins over the forced order screen, which is still set.
    play.area.RestaurantInterior = true;
    EXPECT_FALSE(chooseMainButtons(play).order);
}

TEST(Debts, APaymentStaysWithinTheDebtAndTheMoney) {
    const struct {
        double wanted, owed, money;
        // The amount, then whether it can be scrolled down and up. A wish for 50 is raised to 100;
        // 300 with 250 at hand becomes 250, which can go down but not up. With no money, a
        // negative balance or no debt the payment is 0 and neither way is open.
        DebtPayment expected;
    } cases[] = {
        {100, 1000, 250, {100, false, true}}, {300, 1000, 250, {250, true, false}},
        {50, 1000, 250, {100, false, true}},  {300, 299.99, 900, {299.99, true, false}},
        {100, 1000, 0, {0, false, false}},    {100, 0, 250, {0, false, false}},
        {100, 1000, -3.5, {0, false, false}},
    };
    for (const auto& [wanted, owed, money, expected] : cases) {
        const DebtPayment payment = fitDebtPayment(wanted, owed, money);
        EXPECT_EQ(std::tie(payment.debtpayamountsel, payment.debtscrollleft, payment.debtscrollright),
                  std::tie(expected.debtpayamountsel, expected.debtscrollleft, expected.debtscrollright))
            << wanted << " of " << owed << " with " << money;
    }
    EXPECT_EQ(afterForgiveness(Debt::Card, 1), 0);
    // A house debt of 1 stays while a card debt of 1 is forgiven; the house's limit lies lower,
    // with 0.5 under it.
    EXPECT_EQ(afterForgiveness(Debt::House, 1), 1);
    EXPECT_EQ(afterForgiveness(Debt::House, 0.5), 0);
}
