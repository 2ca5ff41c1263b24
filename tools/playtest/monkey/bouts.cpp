/*
 * Runs bouts from start to proof. For each, playFrom opens a new trail, lets the bot reach the
 * start, hands over to letLoose and ends with proveWhole; an exception from any of these comes out
 * as a Failure that names the bout and its start. The monkey's moves arrive through its onMove
 * callback and share the trail with the bot's notes.
 */
#include "playtest/monkey/bouts.h"

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/recovery.h"
#include "playtest/failure.h"
#include "playtest/monkey/checks.h"
#include "playtest/monkey/starts.h"

#include <fmt/core.h>

namespace {

// First one of these limits is drawn, then a length up to it. Short bouts are therefore common and
// long ones still come up, where a single draw up to 20,000 would seldom give a short one.
constexpr int longestBouts[] = {300, 3000, 20'000};
constexpr int longestSpells[] = {30, 300, 3000};
constexpr int longestHelp = 900;

std::string inDataFolder(const char* file) {
    return engine().platform().dataFolder + '/' + file;
}

} // namespace

// The complement keeps this generator from drawing the same numbers as the monkey's, while one
// seed still settles both.
Bouts::Bouts(Playtest& playtest, std::uint64_t seed) : test(playtest), random(~seed), monkey(playtest, seed) {
    // The callback holds `this`, so a Bouts must stay where it was built.
    monkey.onMove = [this](const std::string& move) { note(move); };
}

// Flushed line by line, to outlast a crash.
void Bouts::note(const std::string& line) {
    trail << fmt::format("{} {}{} {}: {}", engine().scene().time().frame, nameOf(values.GameState),
                         values.IgnoreInput ? " (locked)" : "", game().area.name, line)
          << std::endl;
}

bool Bouts::playFrom(const Start& start, int frames) {
    trail = std::ofstream(inDataFolder("monkey.txt"));
    test.forgetRecent();
    try {
        Bot bot(test);
        note(fmt::format("the bot makes for {}", start.name));
        // Leaves before the count goes up, so a start that can't be reached is no bout.
        if (!start.reach(bot, random)) return false;
        letLoose(bot, frames);
        proveWhole(bot);
    } catch (const std::exception& failure) {
        takePicture();
        // This bout hasn't been counted yet, hence the one added.
        throw Failure(fmt::format("bout {}, from {}: {}", finished + 1, start.name, failure.what()));
    }
    ++finished;
    return true;
}

// Of how a bout ended, if the game can still draw it. Its failure is told either way.
void Bouts::takePicture() {
    if (test.breakdown()) return;
    try {
        test.draw();
        // The result is dropped because this runs while a failure is being told, and a missing
        // picture must not take its place.
        static_cast<void>(engine().window().saveScreenshot(inDataFolder("monkey.png")));
    } catch (const Failure&) {
        return;
    }
}

void Bouts::playFromAnywhere(int frames) {
    while (monkeyFrames() < frames) {
        const int left = frames - static_cast<int>(monkeyFrames());
        // The smaller of the two keeps to the total: with 120 frames left and 2500 drawn, the bout
        // gets 120. A start that can't be reached adds no frames, and the loop draws again.
        playFrom(random.pick(allStarts()), std::min(left, random.range(1, random.pick(longestBouts))));
    }
}

// In spells, between which the bot may take the game a little farther than the monkey would ever get it.
void Bouts::letLoose(Bot& bot, int frames) {
    while (true) {
        const int spell = std::min(frames, random.range(1, random.pick(longestSpells)));
        monkey.play(spell);
        frames -= spell;
        // Tested before the bot may help, so a bout ends on the monkey's last spell and the proof
        // begins from whatever that left.
        if (frames == 0) return;
        if (random.range(0, 3) > 0) continue;
        note("the bot plays on");
        // The bot's help is timed by the game's frames and isn't taken off the monkey's share.
        const std::int64_t until = bot.frame() + random.range(1, longestHelp);
        bot.playUntil([&] { return bot.frame() >= until; }, [&] { deliver(bot); });
    }
}

void Bouts::proveWhole(Bot& bot) {
    note("the bot takes over");
    returnToPlay(bot);
    // A run whose results are up has been counted already.
    const int before = save().deliveries();
    // With 7 deliveries before, finishing the order in hand makes 8 and the next line does
    // nothing. If there was no order, or its run had been counted already, the number is still 7
    // and a whole new run is made.
    if (game().hascurrentoder) deliver(bot);
    if (save().deliveries() == before) deliver(bot);
    if (save().deliveries() <= before) bot.fail("finished a run that counted for nothing");

    expectAllAtRest(bot);
    expectSoundFrame();
    expectSavesLoad();
    if (!test.complaints().empty()) throw Failure("the log has \"" + test.complaints().front() + '"');
}
