// Even in software, the fullest page of the menu must not cost many times what the title page does.
#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/render/canvas.h"
#include "interface/pages/pages.h"

#include <SDL_render.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Times the drawing of a single menu page. The page is opened and stepped once outside the loop,
// so the iterations repeat the drawing of a page that has already been shown.
void drawPage(benchmark::State& state, const char* page) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dedezoda_interface_bench";
    Game game({.assetFolder = DEDEZODA_ASSETS,
               .platform = {.dataFolder = folder},
               .seed = 1,
               .headless = true,
               .audio = AudioOutput::None});
    // The title benchmark asks for this same page, so the hiding must come before the activation
    // and not after it.
    pages().HideMenuParent("mainmenu");
    pages().SetMenuParentActive(page);
    game.step(Engine::Drawing::Draw);
    for ([[maybe_unused]] auto iteration : state) {
        game.draw();
        // SDL may queue its drawing commands. Without the flush, an iteration could end before its
        // drawing was done.
        SDL_RenderFlush(game.canvas().renderer());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(drawPage, title, "mainmenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPage, topPanel, "TopPanel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPage, skills, "CharacterUpgrade")->Unit(benchmark::kMillisecond);

} // namespace
