/*
 * Turns the script lines that set the bot to work into calls on it. Each handler builds a new Bot
 * on the call's playtest, reads its words from left to right and passes them to one errand. The
 * handlers keep nothing of their own between commands, so what carries over is the state of the
 * playtest.
 */
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/home.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "playtest/commands/commands.h"
#include "playtest/reports/reports.h"

namespace {

void begin(const Call& call) {
    Bot bot(call.test);
    beginNewGame(bot);
}

void resume(const Call& call) {
    Bot bot(call.test);
    continueGame(bot, call.arguments.count());
}

// The errand is a template argument, so withName<goToArea> is a plain function pointer, which is
// what the table holds. A lambda that captured the errand wouldn't convert to one.
template <void (*errand)(Bot&, std::string_view)>
void withName(const Call& call) {
    Bot bot(call.test);
    errand(bot, call.arguments.word());
}

void build(const Call& call) {
    Bot bot(call.test);
    // Taken in a statement of its own, since C++ doesn't fix the order in which the arguments of
    // one call are evaluated.
    const std::string plot = call.arguments.word();
    buildOnPlot(bot, plot, call.arguments.word());
}

void deliverRuns(const Call& call) {
    Bot bot(call.test);
    for (int runs = call.arguments.count(1); runs > 0; --runs) deliver(bot);
}

void career(const Call& call) {
    Bot bot(call.test);
    pursueCareer(bot, call.arguments.count());
}

void deliverUntil(const Call& call) {
    constexpr int mostRuns = 300;
    const std::string pointer = call.arguments.word();
    const Json wanted = call.arguments.json();
    Bot bot(call.test);
    const auto play = [&] {
        for (int run = 0; run < mostRuns; ++run) deliver(bot);
    };
    // The loop in `play` never looks at the value; playUntil is given that condition. When it
    // returns false, the command fails.
    if (!bot.playUntil([&] { return stateHas(call.test, pointer, wanted); }, play))
        bot.fail("never saw " + lineOf(wanted) + " at " + pointer + " in " + std::to_string(mostRuns) + " runs");
}

} // namespace

void addBotCommands(CommandTable& table) {
    table.insert({{"bot begin", begin},
                  {"bot continue", resume},
                  {"bot goto", withName<goToArea>},
                  {"bot sign", withName<goToSign>},
                  {"bot land", withName<buyLand>},
                  {"bot build", build},
                  {"bot furnish", withName<buyFurniture>},
                  {"bot deliver", deliverRuns},
                  {"bot career", career},
                  {"bot until", deliverUntil}});
}
