/*
 * Measures drawing in two ways: one scene at the game's own pace, and the cost of single pictures
 * along a scripted tour. Both replace the playtest's runFrame, so the frames that the bot plays
 * through are counted or timed as they run. measureScene does so only once the scene is reached,
 * which leaves the way there out of its figures. measureHitches does so before the bot's first
 * act, because things seen for the first time are what it is after.
 */
#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/scene/game_time.h"
#include "measure/gauges.h"
#include "measure/measurements.h"
#include "measure/situations.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/driving.h"
#include "playtest/bot/menu.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "town/figures/mc_move.h"

namespace {

void walkUpAndDown(Bot& bot) {
    constexpr float stroll = 400;
    const float home = courier().object().position().x;
    walkTo(bot, "the east end", [&](Vec2 place) { return place.x > home + stroll; });
    walkTo(bot, "the west end", [&](Vec2 place) { return place.x < home - stroll; });
}

// Brings the game to the scene, and returns what the player does there.
std::function<void()> enter(Bot& bot, std::string_view scene) {
    const auto watch = [&bot] { bot.step(Bot::usualPatience); };
    if (scene == "title") return watch;
    if (scene.starts_with("road")) {
        // The last character is the road's number: for "road2", '2' - '0' gives 2.
        setOffOnLongestDrive(bot, scene.back() - '0');
        bot.step(10 * framesPerSecond); // for the traffic to build up
        return [&bot] { driveToCustomer(bot); };
    }
    standInBuiltNeighbourhood(bot);
    if (scene == "neighbourhood") return [&bot] { walkUpAndDown(bot); };
    if (scene != "menu") bot.fail("knows no scene called " + std::string(scene));
    openMenu(bot);
    return watch;
}

// Each round moves one tab down, opens its page and backs out to the tabs again. The count starts
// at 1, so seven tabs take six moves.
void openEveryTab(Bot& bot) {
    constexpr int tabsWithPages = 7;
    const auto press = [&](Action action) {
        bot.player().press(action);
        bot.step(framesPerSecond / 4);
    };
    openMenu(bot);
    for (int tab = 1; tab < tabsWithPages; ++tab)
        for (const Action action : {Action::Down, Action::Confirm, Action::Cancel}) press(action);
    closeMenu(bot);
}

} // namespace

void measureScene(Playtest& test, std::string_view scene, int pacedFrames) {
    Bot bot(test);
    const std::function<void()> play = enter(bot, scene);

    engine().step(Engine::Drawing::Draw); // a player would have seen the way here

    FramePacer pacer;
    int frames = 0;
    int drawn = 0;
    test.runFrame = [&] {
        ++frames;
        drawn += engine().stepInTime(pacer) == Engine::Drawing::Draw;
    };
    // Taken for the whole process, so that work on other threads counts too. The figure is a total
    // over all the paced frames, so only runs of equal length can be compared.
    const double cpuBefore = processSeconds();
    const auto start = FramePacer::Clock::now();
    if (!bot.playUntil([&] { return frames == pacedFrames; }, play)) bot.fail("came to the scene's end too soon");
    report("cpu", processSeconds() - cpuBefore);
    report("rate", drawn / std::chrono::duration<double>(FramePacer::Clock::now() - start).count());
}

void measureHitches(Playtest& test) {
    // What is new in the frames between comes all at once, which can only make a hitch worse.
    constexpr int framesPerPicture = 12;
    FrameCosts pictures;
    test.runFrame = [&, frame = 0]() mutable {
        // Pictures fall on counts 0, 12, 24 and so on, but frame is already one higher when it is
        // read below. So frame == 1 means the very first picture, which is left out, and the next
        // is reported as frame 13.
        const bool shown = frame++ % framesPerPicture == 0;
        const double before = threadSeconds();
        engine().step(shown ? Engine::Drawing::Draw : Engine::Drawing::Skip);
        const double cost = threadSeconds() - before;
        if (!shown || frame == 1) return;
        pictures.add(cost);
        reportFrame(frame, cost);
    };
    Bot bot(test);
    beginNewGame(bot);
    deliver(bot);
    openEveryTab(bot);
    deliver(bot);
    report("median", pictures.millisecondsAt(0.5));
    // This is the 99th percentile and not the maximum, so a single outlier among hundreds of
    // pictures doesn't decide it.
    report("most", pictures.millisecondsAt(0.99));
}
