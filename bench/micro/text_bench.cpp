#include "engine/ui/fonts.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A neighbourhood's name on the slot list shows as quickly whatever its length, since nothing beyond a screenful of it
// is laid out.
void slotNameOfWords(benchmark::State& state) {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    Fonts fonts(std::string(programFolder.get()) + "assets");
    std::string name;
    for (int word = 0; word < state.range(); ++word) name += "Juniper" + std::to_string(word) + ' ';
    const TextStyle slotName{.fontSize = 30, .width = 310, .height = 40, .align = TextAlign::Left, .wrap = false};
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(fonts.layOut(name, slotName));
}
BENCHMARK(slotNameOfWords)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
