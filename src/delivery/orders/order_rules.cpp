/*
 * Makes up one random order from the player's record. drawOrder fills a single DeliverOrder step
 * by step: the drawn size goes on to the pay, and the length, kept as an index in orderlength,
 * decides distance, extra minutes and pay. The length must therefore be drawn before the deadlines
 * and the pay. Whole-number ranges leave out their upper bound, so random.range(0, 2) gives 0 or
 * 1.
 */
#include "delivery/orders/order_rules.h"

#include "core/save/miscinfo.h"
#include "core/story_level.h"
#include "core/util/number_text.h"
#include "engine/platform/random.h"

#include <algorithm>

namespace {

struct Size {
    int fewestItems;
    int mostItems;
    float pay;
};

// Size classes count from 1.
constexpr std::array<Size, 7> sizes{
    {{1, 3, 0}, {4, 6, 1.35F}, {7, 9, 2.7F}, {10, 12, 4.05F}, {13, 15, 5.4F}, {16, 19, 6.75F}, {20, 25, 8.1F}}};
// Each level of strength opens the pool further.
constexpr std::array sizePool{1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 4, 5, 6, 6, 5, 6, 7};
constexpr std::array sizePoolByStrength{7, 9, 12, 15, 19, 22};
constexpr int topStrength = sizePoolByStrength.size() - 1;

struct Length {
    float distance;
    int extraMinutes;
    float pay;
};

constexpr std::array<Length, 4> lengths{{{70, 0, 0}, {80, 2, 2}, {95, 6, 4}, {110, 12, 6}}};
constexpr std::array lengthPool{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3};

constexpr float lowestPay = 12.5F;
constexpr float mostPayLuck = 1.25F;
constexpr std::array payByIntelligence{0.0F, 1.2F, 2.4F, 3.6F, 4.8F, 6.0F};
constexpr int minutesPerTimerLevel = 2;

const Size& drawSize(int strength, Random& random) {
    // Strength decides how much of the front of sizePool may be drawn, and values outside 0 to 5
    // are clamped. At strength 0 that is the first 7 entries: class 1 four times and class 2 three
    // times. At 5 all 22 are open, with class 7 once.
    const int poolSize = sizePoolByStrength[std::clamp(strength, 0, topStrength)];
    return sizes[sizePool[random.range(0, poolSize)] - 1];
}

void drawCustomer(DeliverOrder& order, const OrderChoices& choices, Random& random) {
    order.cgender = random.range(0, 2);
    order.lastInit = random.range(0, initialCount);
    order.firstName = random.range(0, order.cgender == 0 ? choices.maleNames : choices.femaleNames);
}

void drawRoute(DeliverOrder& order, const OrderChoices& choices, Random& random) {
    order.RoadTarget = random.range(0, choices.roads);
    order.plazatarget = random.range(0, choices.plazas);
    order.restarget = random.range(0, static_cast<int>(restaurantCodes.size()));
    order.restcodename = restaurantCodes[order.restarget];
    order.TargetNH = random.range(0, choices.neighbourhoods);
}

void drawDeadlines(DeliverOrder& order, const miscinfo& record, Random& random) {
    const int upgrade = minutesPerTimerLevel * record.UpTimers;
    order.MinutesToPickUp = order.pickupminutesleft = random.range(14, 20) + upgrade;
    order.MinutesToDropOff = order.dropoffminutesleft =
        random.range(35, 45) + upgrade + lengths[order.orderlength].extraMinutes;
    order.SetTimers(record);
}

void drawPay(DeliverOrder& order, const Size& size, const miscinfo& record, Random& random) {
    // A level outside the table adds nothing, where strength would be clamped.
    const float skill =
        record.UpInt >= 0 && record.UpInt < std::ssize(payByIntelligence) ? payByIntelligence[record.UpInt] : 0;
    // Luck multiplies the whole sum, not just the base. Size class 2, intelligence 1 and length 1
    // give 1.35 + 12.5 + 1.2 + 2 = 17.05, so basepay lands between 17.05 and about 21.31.
    const float pay = size.pay + (lowestPay + skill) + lengths[order.orderlength].pay;
    order.basepay = static_cast<float>(roundToCents(pay * random.range(1.0F, mostPayLuck)));
    order.TotalPay = static_cast<float>(roundToCents((1 + record.RatingMultiValue()) * order.basepay));
}

} // namespace

DeliverOrder drawOrder(const miscinfo& record, const OrderChoices& choices, Random& random) {
    DeliverOrder order;
    drawCustomer(order, choices, random);
    const Size& size = drawSize(choices.allSizes ? topStrength : record.UpStre, random);
    order.itemcount = random.range(size.fewestItems, size.mostItems + 1);
    order.orderlength = record.StoryLevel < Story::FirstRunBegun ? 0 : random.pick(lengthPool);
    order.DistanceRemain = lengths[order.orderlength].distance;
    drawRoute(order, choices, random);
    drawDeadlines(order, record, random);
    drawPay(order, size, record, random);
    return order;
}

// Customer, restaurant and item count are not copied and stay the second order's own.
void stackOn(DeliverOrder& second, const DeliverOrder& first) {
    second.TargetNH = first.TargetNH;
    second.RoadTarget = first.RoadTarget;
    second.orderlength = first.orderlength;
    second.WellPrepared = first.WellPrepared;
    second.plazatarget = first.plazatarget;
}

int drawStackedOfferCount(Random& random) {
    // Three is the likeliest, with 5 of 17 entries; one entry in 17 means no offer at all.
    static constexpr std::array pool{0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5};
    return random.pick(pool);
}

int drawStackedOfferDelay(Random& random) {
    return random.range(5, 20);
}
