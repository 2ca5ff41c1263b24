/*
 * Checks the platform helpers: the pacing of fixed steps, the writing of numbers, the choice of
 * data folder and the random ranges. The pacer is handed made-up times instead of waiting for real
 * ones. The folder test changes the environment of the whole process, so it does this through
 * Setting, which puts the old values back.
 */
#include "engine/platform/formats.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/platform.h"
#include "engine/platform/random.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using namespace std::chrono_literals;

TEST(FramePacer, TakesSixtyStepsASecondAtAnyDisplayRate) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        // Takes whatever is due at the start itself, uncounted, so that the loop counts exactly
        // the ten seconds after it.
        pacer.takeSteps(start);
        int steps = 0;
        // Each time is worked out afresh from the start, multiplying before dividing, so rounding
        // never adds up and the last refresh falls on ten seconds exactly. At 144 hertz that is
        // 1440 refreshes for 600 steps, at 30 it is 300 refreshes for the same 600.
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
            steps += pacer.takeSteps(start + refresh * 1'000'000'000ns / hertz);
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(FramePacer, DropsMostOfAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.takeSteps(start + 3s), FramePacer::mostStepsAtOnce);
    // Had the rest of the three seconds been kept as a debt, this call would return more steps.
    EXPECT_EQ(pacer.takeSteps(start + 3s + 1ms), 0);
    EXPECT_EQ(pacer.takeSteps(pacer.nextDue()), 1);
}

TEST(Formats, NumbersAreGroupedAndHalvesRoundAwayFromZero) {
    // As a double 1.005 lies just under the half and must still round up, while 0.125 is an exact
    // half that rounding to even would make 0.12. A negative amount that rounds to zero loses its
    // sign, and 999999999 carries over into the next power of ten.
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

// Sets a variable of the environment, or with null unsets it, for as long as it lives.
class Setting {
public:
    Setting(const char* name, const char* value) : name(name) {
        // Copied into a string, because setting the variable may overwrite what getenv points at.
        // A variable that was not set leaves this empty, and the destructor then unsets it again
        // rather than leaving it blank.
        if (const char* was = std::getenv(name)) before = was;
        set(value);
    }
    ~Setting() { set(before ? before->c_str() : nullptr); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    void set(const char* value) const {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive the object.
    const char* name;
    std::optional<std::string> before;
};

TEST(Platform, TheDataFolderIsUnderAnAbsoluteDataHomeOrElseUnderHome) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("dedezoda-home-" + Random().uniqueId());
    const std::string data = home / "elsewhere";
    const std::string underHome = home / ".local/share/dedezoda-test";
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, underHome},       {"", underHome},
        {"relative/data", underHome},    {"./data", underHome},
        {data, data + "/dedezoda-test"}, {data + "/", data + "/dedezoda-test"},
    };
    const Setting homeSetting("HOME", home.c_str());
    for (const auto& [dataHome, expected] : cases) {
        // Lives for one round of the loop, so each case starts from the environment as it was.
        const Setting dataHomeSetting("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
        EXPECT_EQ(Platform::host("dedezoda-test").dataFolder, expected) << dataHome.value_or("unset");
        EXPECT_TRUE(std::filesystem::is_directory(expected)) << expected;
    }
    EXPECT_FALSE(std::filesystem::exists("relative")) << "a relative folder was made where the test runs";
    std::filesystem::remove_all(home);
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound) {
    // The fixed seed makes the 200 draws the same on each run. The last check shows that an empty
    // range gives its lower bound.
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
