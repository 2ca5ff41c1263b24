/*
 * Deals a prep round at random, filling every widget with a decoy and then laying the wanted item
 * over one, and works out the time limit.
 */
#include "delivery/prep/prep_round.h"

#include "delivery/games/picks.h"
#include "engine/platform/random.h"

namespace {

constexpr float baseSeconds = 10;
constexpr float secondsPerLevel = 0.5F;

} // namespace

PrepRound drawPrepRound(int widgetCount, Random& random) {
    PrepRound round;
    round.prepwidgettarget = random.range(0, pickCount);
    round.prepspritetarget = random.range(0, wantedItemCount);

    std::vector<std::string_view> decoys(prepitems.begin(), prepitems.end());
    // With the wanted item taken out, none of the 26 names left can match it.
    decoys.erase(decoys.begin() + round.prepspritetarget);
    for (int i = 0; i < widgetCount; ++i) round.items.push_back(random.pick(decoys));
    round.items[round.prepwidgettarget] = round.wanted();
    return round;
}

float prepTimeLimit(int upgradeLevel) {
    // Level 4 gives 10 + 4 * 0.5 = 12 seconds.
    return baseSeconds + secondsPerLevel * static_cast<float>(upgradeLevel);
}
