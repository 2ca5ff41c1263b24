#include "core/save/save_json.h"
#include "engine/platform/random.h"

#include <benchmark/benchmark.h>

namespace {

// A save happens within a frame, however long the career.
void recordToLine(benchmark::State& state) {
    Random random(1);
    miscinfo record;
    for (int delivery = 0; delivery < state.range(); ++delivery)
        record.AllDeliveryScore.push_back(random.range(5.0F, 60.0F));
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(toJson(record));
}
BENCHMARK(recordToLine)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
