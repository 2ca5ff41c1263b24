#include "core/save/new_game.h"
#include "core/save/repair.h"
#include "core/save/save_json.h"
#include "engine/platform/random.h"

#include <benchmark/benchmark.h>

namespace {

miscinfo career(int deliveries) {
    Random random(1);
    miscinfo record;
    for (int delivery = 0; delivery < deliveries; ++delivery)
        record.AllDeliveryScore.push_back(random.range(5.0F, 60.0F));
    return record;
}

// What continuing a game does with the line of its file.
void readyForPlay(const std::string& line) {
    Random random(1);
    miscinfo record = parseSave(line).value();
    record.LoadSave();
    repairSave(record, {}, random);
    SetBasics(record, {}, random, {});
    benchmark::DoNotOptimize(record);
}

// A save happens within a frame, however long the career.
void recordToLine(benchmark::State& state) {
    const miscinfo record = career(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(toJson(record));
}
BENCHMARK(recordToLine)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A file may hold any number of stored values, ten to a delivery here: the cost of each must not grow with their
// number.
void continueCareer(benchmark::State& state) {
    miscinfo record = career(static_cast<int>(state.range()));
    for (int value = 0; value < 10 * state.range(); ++value) record.SetIntValue("count" + std::to_string(value), value);
    record.PrepareSave({});
    const std::string line = toJson(record);
    for ([[maybe_unused]] auto round : state) readyForPlay(line);
}
BENCHMARK(continueCareer)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A name of a megabyte, of words.
void continueLongName(benchmark::State& state) {
    miscinfo record;
    for (int word = 0; word < 250'000; ++word) record.NHName += "Elm ";
    record.PrepareSave({});
    const std::string line = toJson(record);
    for ([[maybe_unused]] auto round : state) readyForPlay(line);
}
BENCHMARK(continueLongName)->Unit(benchmark::kMillisecond);

} // namespace
