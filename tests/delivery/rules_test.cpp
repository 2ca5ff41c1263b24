/*
 * Checks the order, service and pay rules as plain functions, with no game running. Each test
 * fills in a miscinfo record by hand and hands it to the rules, which read their skills, pill and
 * owned businesses from it. Rules that draw at random are run 4000 times from a fixed seed, and
 * the extremes or the share of hits are compared with the expected figures.
 */
#include "core/save/miscinfo.h"
#include "delivery/orders/order_rules.h"
#include "delivery/results/pay_rules.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int draws = 4000;

// The lowest and the highest of that member over many orders.
template <class T>
std::pair<T, T> spread(const miscinfo& record, T DeliverOrder::*member) {
    // A new generator with the same seed for each call, so two calls with an equal record look at
    // the same orders and a failure repeats.
    Random random(1);
    std::vector<T> seen;
    for (int draw = 0; draw < draws; ++draw) seen.push_back(drawOrder(record, {}, random).*member);
    return {std::ranges::min(seen), std::ranges::max(seen)};
}

TEST(OrderRules, TheFirstOrdersAreShortAndSmall) {
    miscinfo record;
    record.StoryLevel = 2;
    EXPECT_EQ(spread(record, &DeliverOrder::DistanceRemain), std::pair(70.0F, 70.0F));
    EXPECT_EQ(spread(record, &DeliverOrder::itemcount), std::pair(1, 6));
    EXPECT_EQ(spread(record, &DeliverOrder::pickupminutesleft), std::pair(14, 19));
    EXPECT_EQ(spread(record, &DeliverOrder::dropoffminutesleft), std::pair(35, 44));
    const auto [least, most] = spread(record, &DeliverOrder::TotalPay);
    EXPECT_NEAR(least, 12.5, 0.02);
    // That is 13.85 * 1.25 = 17.3125. Pay is close to continuous, so the draws come near the ends
    // without hitting them, hence the tolerance.
    EXPECT_NEAR(most, (12.5 + 1.35) * 1.25, 0.02);
}

TEST(OrderRules, SkillsAndUpgradesWidenThem) {
    miscinfo record;
    record.StoryLevel = 3;
    for (const int mostItems : {6, 9, 12, 15, 19, 25}) {
        EXPECT_EQ(spread(record, &DeliverOrder::itemcount).second, mostItems);
        // The upgrade rises after each check and stays raised for the checks below.
        ++record.UpStre;
    }
    record.UpTimers = record.UpInt = 5;
    record.CustomerRating = 5;
    // Gives 45 to 66: ten minutes more at both ends, and twelve more at the upper end alone.
    EXPECT_EQ(spread(record, &DeliverOrder::dropoffminutesleft), std::pair(35 + 10, 44 + 10 + 12));
    EXPECT_NEAR(spread(record, &DeliverOrder::TotalPay).first, (12.5 + 6) * 1.3, 0.1);
}

TEST(ServiceRules, ScoresGradesAndPenalties) {
    const ReactionScores scores = ReactionScores::with(-0.12F, pillactive::happy);
    // 0.015 * (1 - 0.12) * 1.05 = 0.01386, where the style lowers the score and the happy pill
    // raises it. The next line's score is a third of that.
    EXPECT_FLOAT_EQ(scores.change(judgeLine(1, {0, 2, 2, 3})), 0.01386F);
    EXPECT_FLOAT_EQ(scores.change(judgeLine(3, {0, 2, 2, 3})), 0.00462F);
    EXPECT_FLOAT_EQ(scores.change(judgeLine(2, {0, 2, 2, 3})), -0.0125F);
    // The heats lie on both sides of a limit: 75 still earns the best grade and 74.9 does not.
    // Heat below zero must stay at grade 0.
    for (const auto& [heat, grade] :
         {std::pair{100.0F, 3}, {75.0F, 3}, {74.9F, 2}, {25.0F, 1}, {24.9F, 0}, {-40.0F, 0}})
        EXPECT_EQ(heatGrade(heat), grade) << heat;
    EXPECT_EQ(addressPenalty(0), 0);
    EXPECT_FLOAT_EQ(addressPenalty(3), 0.02F);
}

TEST(PayRules, TipChancesRunFromNeverToAlmostAlways) {
    using enum Reaction;
    miscinfo record;
    // The chance is not cut off at zero, so a hopeless delivery comes out negative.
    EXPECT_EQ(cashTipChance({.HeatLevel = 0}, {.name = Bad, .greeting = Bad, .pleasantry = Bad}, record), -5);
    record.CurrentPill = pillactive::lucky;
    record.UpChar = 5;
    const DeliverOrder best{.WellPrepared = true, .PickedUpOnTime = true, .DroppedOffOnTime = true};
    EXPECT_EQ(cashTipChance(best, {.name = Good, .greeting = Good, .pleasantry = Good}, record), 99);

    record.UpHiddenTip = 5;
    Random random(1);
    int tips = 0;
    // The comparison adds 1 for a tip of at least 2, so the sum is a count. At 60 per cent the
    // standard deviation over 4000 draws is about 0.8 points, well within the 2.5 allowed.
    for (int draw = 0; draw < draws; ++draw) tips += drawHiddenTip(record, random) >= 2;
    EXPECT_NEAR(tips * 100.0 / draws, 60, 2.5);
}

TEST(PayRules, BonusesMultiplyAndOwnBusinessesCutTheCosts) {
    miscinfo record;
    record.CustomerRating = 5;
    record.EducationLevel = 2;
    record.CurrentPill = pillactive::brain;
    record.NHObjectHolder = {{.mainobjectid = "bank"}, {.mainobjectid = "gasnh"}};
    DeliverOrder order{.TotalPay = 15, .FreshnessMeter = 0.5F, .CarFuelCosts = 10, .CarMaintCosts = 3};
    // The 20 is the order's pay of 15 plus the 5 passed in. The product is 48.477.
    EXPECT_NEAR(payBeforeCosts(order, 5, otherBonus(record, false), record), 20 * 1.5 * 1.3 * 1.1 * 1.13, 1e-4);
    // Owning gasnh brings fuel from 10 down to 8 while repairs stay at 3, so 1 - 8 - 3 = -10. The
    // result may go below zero, and the reduced costs are added to the record's totals.
    EXPECT_FLOAT_EQ(chargeCosts(1, order, record), -10);
    EXPECT_EQ(std::pair(record.TotalGasCosts, record.TotalMainCosts), std::pair(8.0, 3.0));

    // Replaces both earlier businesses, so fuel is back at its full 10 and repairs fall from 5 to
    // 4: 20 - 10 - 4 = 6.
    record.NHObjectHolder = {{.mainobjectid = "mida"}};
    DeliverOrder repaired{.CarFuelCosts = 10, .CarMaintCosts = 5};
    EXPECT_FLOAT_EQ(chargeCosts(20, repaired, record), 6);
}

} // namespace
