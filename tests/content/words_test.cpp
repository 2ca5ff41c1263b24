// Nearly everything the player reads can come at any hour of the game's clock and after any number of deliveries: chat
// is drawn at random, a customer opens the door whenever the courier knocks, and even Pemmo's visits wait until the
// courier happens to step outside. A line that names the hour or counts the work done is right once and wrong for the
// rest of the game. The phrases below are the usual ways such a line gives itself away.
#include "core/text/texts.h"
#include "support/game_test.h"

#include <array>
#include <regex>
#include <string>

namespace {

using Words = GameTest;

struct Staleness {
    const char* claim;
    std::regex phrases;
};

std::regex anyCase(const std::string& pattern) {
    return std::regex(pattern, std::regex::ECMAScript | std::regex::icase);
}

TEST_F(Words, NoneNamesTheHourOrCountsTheDeliveriesDone) {
    launch();
    const std::string number = "(one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|\\d+)";
    const std::array<Staleness, 3> stale{{
        {"the hour",
         anyCase("\\b(this (morning|afternoon|evening)|tonight|by now|at noon|since " + number +
                 "\\b|good (morning|afternoon|evening)|rest of (your|the) day|\\d{1,2}(:\\d\\d)? ?[ap]\\.?m\\b)")},
        // Said of the day as a whole, it holds at noon and sounds odd at three in the morning.
        {"daylight", anyCase("(^|[.!?] )(beautiful|lovely|nice|fine) day\\b")},
        {"the deliveries done", anyCase("\\b" + number + " (deliver(y|ies)|runs?|orders?) (done|so far|already)\\b")},
    }};
    for (const textholder& entry : texts().entries())
        for (const Staleness& kind : stale)
            EXPECT_FALSE(std::regex_search(entry.maintext, kind.phrases))
                << entry.iname << " names " << kind.claim << ": " << entry.maintext;
}

} // namespace
