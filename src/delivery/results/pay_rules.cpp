/*
 * Works out a delivery's pay from its order, the talk at the door and the player's record. The
 * chance functions feed the two tip draws; payBeforeCosts then raises pay and cash tip by one
 * bonus after another, with the share from otherBonus last, and chargeCosts takes off fuel and
 * maintenance. Only chargeCosts changes the order and the record.
 */
#include "delivery/results/pay_rules.h"

#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "core/util/number_text.h"
#include "engine/platform/random.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::array hiddenTips{2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 9, 9, 10};
constexpr int hiddenTipChancePerLevel = 3;

// What each of these adds to the chance of a cash tip.
constexpr int forEachThingDoneWell = 10;
constexpr std::array byHeatGrade{-10, 0, 5, 10};
// Indexed by the number behind Reaction, so the enum's order has to match.
constexpr std::array byReaction{5, 0, -5};

constexpr float bankBonus = 0.05F;
constexpr float noGpsBonus = 0.05F;
constexpr float brainPillBonus = 0.03F;
constexpr float ownBusinessPrice = 0.8F;

bool isLucky(const miscinfo& record) {
    return record.CurrentPill == pillactive::lucky;
}

} // namespace

int hiddenTipChance(const miscinfo& record) {
    return (isLucky(record) ? 45 : 40) + hiddenTipChancePerLevel * record.UpHiddenTip;
}

int cashTipChance(const DeliverOrder& order, const TalkOutcome& talk, const miscinfo& record) {
    // Without the pill and at UpChar 0, the sum runs from 20 - 15 - 10 = -5 to 20 + 30 + 15 + 10 =
    // 75.
    int percent = (isLucky(record) ? 24 : 20) + maingame::upcharboost * record.UpChar;
    for (const bool doneWell : {order.DroppedOffOnTime, order.PickedUpOnTime, order.WellPrepared})
        percent += doneWell ? forEachThingDoneWell : 0;
    for (const Reaction reaction : {talk.name, talk.greeting, talk.pleasantry})
        percent += byReaction[static_cast<std::size_t>(reaction)];
    return percent + byHeatGrade[heatGrade(order.HeatLevel)];
}

float drawHiddenTip(const miscinfo& record, Random& random) {
    if (!random.comesUp(hiddenTipChance(record))) return 0;
    const auto dollars = static_cast<float>(random.pick(hiddenTips));
    return static_cast<float>(roundToCents(dollars * random.range(1.0F, 1.25F)));
}

float drawCashTip(const DeliverOrder& order, const TalkOutcome& talk, const miscinfo& record, Random& random) {
    // On a TotalPay of 20 the tip lies between 7 and 25, and it isn't rounded here.
    return random.comesUp(cashTipChance(order, talk, record)) ? order.TotalPay * random.range(0.35F, 1.25F) : 0;
}

float otherBonus(const miscinfo& record, bool gpsenabled) {
    float share = 0;
    if (record.hasBusiness("bank")) {
        share += bankBonus;
        DevelopmentLog(fmt::format("has bank, other: {}", share), LogLevel::System);
    }
    if (!gpsenabled) {
        share += noGpsBonus;
        DevelopmentLog(fmt::format("gps off boost {}", share), LogLevel::System);
    }
    return record.CurrentPill == pillactive::brain ? share + brainPillBonus : share;
}

float payBeforeCosts(const DeliverOrder& order, float cashtip, float othermulti, const miscinfo& record) {
    float pay = order.TotalPay + cashtip;
    // The factors build on each other, tip included: 20 + 5 = 25, freshness 0.2 makes 30, rating
    // 0.1 makes 33, and with no education an othermulti of 0.05 makes 34.65.
    pay *= order.FreshnessMeter + 1;
    pay *= 1 + record.RatingMultiValue();
    pay *= 1 + static_cast<float>(record.EducationLevel) * maingame::upeduboost;
    return (1 + othermulti) * pay;
}

float chargeCosts(float pay, DeliverOrder& order, miscinfo& record) {
    if (record.hasBusiness("gasnh")) {
        // The lowered cost is written back into the order and booked below, so a second call would
        // cut and book it again. A cost of 10 becomes 8.
        order.CarFuelCosts *= ownBusinessPrice;
        DevelopmentLog("has gas", LogLevel::Prices);
    }
    if (record.hasBusiness("mida")) {
        order.CarMaintCosts *= ownBusinessPrice;
        DevelopmentLog("has main", LogLevel::Prices);
    }
    record.TotalGasCosts += order.CarFuelCosts;
    record.TotalMainCosts += order.CarMaintCosts;
    return pay - order.CarFuelCosts - order.CarMaintCosts;
}
