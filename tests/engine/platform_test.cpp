#include "engine/platform/formats.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/random.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, TakesSixtyStepsASecondAtAnyDisplayRate) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        pacer.takeSteps(start);
        int steps = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
            steps += pacer.takeSteps(start + refresh * 1'000'000'000ns / hertz);
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(FramePacer, DropsMostOfAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.takeSteps(start + 3s), FramePacer::mostStepsAtOnce);
    EXPECT_EQ(pacer.takeSteps(start + 3s + 1ms), 0);
    EXPECT_EQ(pacer.takeSteps(pacer.nextDue()), 1);
}

TEST(Formats, NumbersAreGroupedAndHalvesRoundAwayFromZero) {
    const std::pair<std::string, const char*> cases[] = {
        {formatCurrency(1234567.891), "$1,234,567.89"},
        {formatCurrency(-3), "-$3.00"},
        {formatCurrency(-0.001), "$0.00"},
        {formatCurrency(1.005), "$1.01"},
        {formatCurrency(0.125), "$0.13"},
        {formatCurrency(999.5, 0), "$1,000"},
        {formatNumber(2.5, 0), "3"},
        {formatNumber(-123456, 1), "-123,456.0"},
        {formatScientific(999999999, 2), "1.00e+009"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
