/*
 * Measures the game's logic in CPU time of the calling thread, over a career, a few deliveries and
 * one long drive. The career and the drive take over runFrame and time each step alone, which
 * leaves out the bot's thinking. The delivery run only counts frames and times the whole, so the
 * thinking is included there.
 */
#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/scene/game_time.h"
#include "measure/gauges.h"
#include "measure/measurements.h"
#include "measure/situations.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/career.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/driving.h"
#include "playtest/bot/title.h"

#include <numeric>

namespace {

double timeOfStep() {
    const double before = threadSeconds();
    engine().step(Engine::Drawing::Skip);
    return threadSeconds() - before;
}

} // namespace

void measureCareer(Playtest& test, int deliveries, bool drawn) {
    // Often enough to see every page and every part of an area; drawing every frame would take hours.
    constexpr int framesPerPicture = 180;
    constexpr int earlyDeliveries = 10;
    constexpr double listedSeconds = 0.0003;

    Bot bot(test);
    beginNewGame(bot);
    bool saved = false;
    game().saved.connect(&test, [&](bool) { saved = true; });
    FrameCosts all;
    double earlyPeak = 0;
    test.runFrame = [&] {
        const double cost = timeOfStep();
        all.add(cost);
        // The exchange stands first so that the flag is cleared after every frame. Behind the cost
        // test, a cheap frame with a save would leave it set and keep a later, costly frame off
        // the list. A frame with a save still counts in the percentiles.
        if (!std::exchange(saved, false) && cost > listedSeconds) reportFrame(all.count(), cost);
        if (all.count() % framesPerPicture != 0) return;
        test.forgetRecent();
        if (!drawn) return;
        engine().draw();
        engine().window().present();
        // Taken once, at the first picture after ten deliveries, with 0 meaning not yet taken. The
        // growth reported below is what the peak rose by from then on.
        if (earlyPeak == 0 && save().deliveries() >= earlyDeliveries) earlyPeak = peakResidentMegabytes();
    };
    pursueCareer(bot, deliveries);

    report("frames", static_cast<double>(all.count()));
    report("most", all.millisecondsAt(0.999));
    report("peak", peakResidentMegabytes());
    report("growth", peakResidentMegabytes() - earlyPeak);
}

void measureDelivery(Playtest& test) {
    constexpr int deliveries = 5;
    Bot bot(test);
    beginNewGame(bot);
    int frames = 0;
    test.afterFrame = [&] { ++frames; };
    const double before = threadSeconds();
    for (int run = 0; run < deliveries; ++run) deliver(bot);
    report("rate", frames / (threadSeconds() - before));
}

void measureLongDrive(Playtest& test) {
    constexpr int minute = 60 * framesPerSecond;
    Bot bot(test);
    setOffOnLongestDrive(bot, 0);
    // Kept one by one and in order, since FrameCosts forgets which frame a cost belongs to.
    std::vector<double> costs;
    test.runFrame = [&] { costs.push_back(timeOfStep()); };
    // Nobody drives more slowly than a player who touches nothing.
    bot.waitFor(
        "the arrival", [] { return values.GameState != gamestate::driving; }, 30 * minute);
    // With at least two minutes of frames, the first minute and the last can't overlap.
    if (costs.size() < 2 * minute) bot.fail("arrived in less than two minutes");
    report("first", std::reduce(costs.begin(), costs.begin() + minute) * 1000);
    report("last", std::reduce(costs.end() - minute, costs.end()) * 1000);
}
