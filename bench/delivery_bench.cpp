/*
 * Lets the bot make ten deliveries in one new game, timing each, and reports how many game frames
 * were simulated per second. The deliveries share a save, so each goes on from where the one
 * before it left off.
 */
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/title.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Whole runs without drawing, the bot's own thinking and the saves included.
void deliveryRun(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("dedezoda-bench-" + std::to_string(getpid()));
    {
        Playtest test({.dataFolder = folder, .seed = 1});
        Bot bot(test);
        beginNewGame(bot);
        const std::int64_t firstFrame = engine().scene().time().frame;
        for ([[maybe_unused]] auto round : state) deliver(bot);
        const auto frames = static_cast<double>(engine().scene().time().frame - firstFrame);
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    }
    // The inner block has ended by now, so the game is destroyed before its data folder is
    // deleted.
    std::filesystem::remove_all(folder);
}
BENCHMARK(deliveryRun)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
