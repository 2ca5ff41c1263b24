/*
 * Starts random play for a script: the monkey alone from where the game stands, one bout from a
 * named start, or a series of bouts.
 */
#include "playtest/commands/commands.h"
#include "playtest/monkey/bouts.h"
#include "playtest/monkey/starts.h"

#include <algorithm>

namespace {

constexpr int usualSeed = 1;

void monkey(const Call& call) {
    // Read before the seed, so "monkey 500 7" plays 500 frames with seed 7.
    const int frames = call.arguments.count();
    Monkey(call.test, call.arguments.count(usualSeed)).play(frames);
}

void bout(const Call& call) {
    const std::string name = call.arguments.word();
    const auto start = std::ranges::find(allStarts(), name, &Start::name);
    // The iterator from one call of allStarts() is compared with the end from another, so both
    // must give the same list.
    if (start == allStarts().end()) throw Failure("there is no start called " + name);
    const int frames = call.arguments.count();
    if (!Bouts(call.test, call.arguments.count(usualSeed)).playFrom(*start, frames))
        throw Failure("this game cannot get to " + name);
}

void bouts(const Call& call) {
    const int frames = call.arguments.count();
    Bouts series(call.test, call.arguments.count(usualSeed));
    series.playFromAnywhere(frames);
    // A failed bout throws out of the series, so these counts are answered only when no bout
    // failed.
    call.answer["bouts"] = series.count();
    call.answer["frames"] = series.monkeyFrames();
}

} // namespace

void addMonkeyCommands(CommandTable& table) {
    table.insert({{"monkey", monkey}, {"bout", bout}, {"bouts", bouts}});
}
