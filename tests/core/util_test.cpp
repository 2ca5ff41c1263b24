/*
 * Checks small helpers for shuffling, random draws, text, distances and logging, and the reader of
 * the text table. The random ones get a fixed seed and are judged over many draws, the rest by
 * exact or near results. Tests that expect log output create a LogListener first, which turns the
 * written lines into strings, so that their order and wording can be compared at the end.
 */
#include "core/text/text_table.h"
#include "core/util/debug_log.h"
#include "core/util/geometry.h"
#include "core/util/number_text.h"
#include "core/util/shuffle.h"
#include "core/util/text_tools.h"
#include "core/util/time_text.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

using testing::ElementsAre;

namespace {

// A line that the log passes on without printing gets the prefix "unprinted ", so one comparison
// covers both text and visibility.
struct LogListener : Tracked {
    LogListener() {
        logWritten().connect(this, [this](const LogLine& line) {
            lines.push_back((line.printed ? "" : "unprinted ") + std::string(line.filter) + ": " + line.text);
        });
    }
    std::vector<std::string> lines;
};

TEST(Shuffle, IsFairAndTakesAnyLength) {
    Random random(1);
    std::map<std::string, int> seen;
    // Three letters have 3! = 6 orders, so 6000 rounds should give about 1000 of each; 120 is some
    // four standard deviations of 29.
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        Shuffle(letters, random);
        ++seen[letters];
    }
    EXPECT_EQ(seen.size(), 6);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 120) << order;

    // More elements than 16 bits can number: after a fair shuffle about 13 of the last 200 places
    // hold a number above 65,536.
    std::vector<int> numbers(70'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    Shuffle(numbers, random);
    EXPECT_GT(*std::max_element(numbers.end() - 200, numbers.end()), 65'536);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size());
}

TEST(RandomExclude, DrawsEverythingElse) {
    Random random(1);
    for (const auto& [exclude, expected] : std::map<int, std::set<int>>{{-1, {0, 1, 2}}, {1, {0, 2}}, {2, {0, 1}}}) {
        std::set<int> drawn;
        for (int round = 0; round < 100; ++round) drawn.insert(RandomExclude(2, 3, exclude, random));
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Texts, OfNumbersTimesAndCharacters) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 are dropped. The seven broken
    // bytes after é become seven question marks.
    const std::pair<std::string, const char*> cases[] = {
        {LargeString(999'999'998.5, 2), "999,999,998.50"},
        {LargeString(999'999'999, 0), "1.00e+009"},
        {FloatToPercent(0.125F), "12%"},
        {SecondToTime(3725, true), "1 hour 2 minutes"},
        {SecondToTime(7260, true), "2 hours 1 minute"},
        {SecondToTime(-5, true), "0 minutes"},
        {SecondToTime(3725, false), "1H 2M"},
        {TimePassed(*TimeFromString("2/28/2021"), *TimeFromString("3/1/2021 1:05:00")), "25 hours 5 minutes"},
        {replaceAll("%v and %v", "%v", "%v%v"), "%v%v and %v%v"},
        {ReverseString(TrimFirst(TrimLast("éaßcö"))), "cßa"},
        {WordWrap("où est la gare", 6).at(0), "où est"},
        {mendUtf8("é\xed\xa0\x80\xc0\xaf\xe2\x82"), "é???????"}};
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Geometry, UsesTheRightAxes) {
    // The arguments go x, x, y, y: 3 across and 4 up give 5, while the points (0, 3) and (0, 4)
    // would give 1.
    EXPECT_EQ(distance(0, 3, 0, 4), 5);
    // Height is left out: 3 along x and 4 along z give 5 despite the 150 along y.
    EXPECT_EQ(DistanceV3({0, 100, 0}, {3, -50, 4}), 5);
    EXPECT_NEAR(distance(RotatePoint({2, 1}, {1, 1}, 90), {1, 2}), 0, 1e-6);
    EXPECT_NEAR(rotate(Vec3{0, 1, 7}, Vec3{}), 1.5708, 1e-4);
}

TEST(DebugLog, PrintsFromLevelTenOutsideDevelopment) {
    const LogListener log;
    DebugLog("nine", 9);
    DebugLog(nullptr, 10);
    DebugLog("eleven", 11);
    EXPECT_THAT(log.lines, ElementsAre("unprinted common: nine", "always: null log", "common: eleven"));
}

TEST(TextTable, KeepsFirstEntriesUpToTheFirstEmptyLine) {
    const LogListener log;
    TextTable table;
    // The header is skipped, the repeated name is logged and dropped, and the empty line ends the
    // reading before "late".
    table.read("header\r\n"
               R"({"iname":"pay","maintext":"%value, %value!","extra":1})"
               "\r\n"
               R"({"iname":"pay","maintext":"again"})"
               "\r\n\r\n"
               R"({"iname":"late"})");
    EXPECT_EQ(table.FindText("pay", "%value", 15), "15, 15!");
    EXPECT_EQ(table.FindText("pay", "%value", ""), ", !");
    EXPECT_EQ(table.FindText("Pay"), "String error: Pay");
    EXPECT_EQ(table.FindText("late", false), "");
    EXPECT_EQ(table.FindTextObject("late"), nullptr);
    EXPECT_THAT(log.lines,
                ElementsAre("always: Repeat text: pay", "unprinted important: could not find 2: Pay",
                            "unprinted important: could not find 2: late", "always: could not find object: late"));
    EXPECT_THROW(table.read("header\r\n[1]"), AssetError);
    EXPECT_THAT(readNameList("\r\nAda\r\nBo\r\n\r\nCy"), ElementsAre("Ada", "Bo"));
}

} // namespace
