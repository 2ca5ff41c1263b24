/*
 * Builds a small game from text and runs it without a visible window. launch() writes the sources,
 * bakes them, starts the engine on the result and steps one frame. shown() then draws and reads
 * the screen back as letters, relying on each palette colour having the code of its letter as its
 * blue part.
 */
#include "engine/drawn_scene.h"

#include "bake/art/bake_art.h"
#include "bake/asset_list.h"
#include "bake/fonts.h"
#include "bake/palette_file.h"
#include "bake/scenes/scene_bake.h"
#include "bake/source_files.h"
#include "engine/audio/mixer.h"
#include "engine/components.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"

#include <SDL_render.h>

namespace {

// Each colour's blue part is its letter.
constexpr const char* palette = "0 0 114 red\n0 0 103 green\n0 0 98 blue\n0 0 121 yellow\n0 0 46 nothing\n";

} // namespace

DrawnSceneTest::~DrawnSceneTest() {
    // The engine goes first, while the folder it was started on still exists.
    running.reset();
    std::filesystem::remove_all(folder);
}

void DrawnSceneTest::launch(const std::string& art, const std::string& scene) {
    folder = testing::TempDir() + "dedezoda-drawn-" + Random().uniqueId();
    const std::filesystem::path content = folder + "/content";
    const std::filesystem::path assets = folder + "/assets";
    // All sources are written before the bakes read them, and the asset list is made last so that
    // it covers what the bakes and the font copy left in the folder.
    bake::writeAsset(content / bake::paletteFile, palette);
    bake::writeAsset(content / "art/test.art", "key r=red g=green b=blue y=yellow\n" + art);
    bake::writeAsset(content / "scenes/eye.yaml",
                     "objects: [{name: eye, Camera: {size: 360, backgroundColor: nothing}}]");
    bake::writeAsset(content / "scenes/test.yaml", scene);
    bake::bakeArt(content / "art", assets);
    bake::bakeScenes(content / "scenes", assets);
    bake::copyFonts(assets);
    bake::listAssets(assets);

    // The scene's components are looked up in this registry, so it is filled before the scene
    // loads.
    registerEngineComponents(registry);
    running.emplace(EngineOptions{.assetFolder = assets, .seed = 1, .headless = true, .audio = AudioOutput::None});
    running->loadScene(registry);
    runFrame();
}

std::string DrawnSceneTest::shown(const Rect& area, int cellSize) {
    // runFrame() skips drawing, so the picture has to be made here before it is read.
    engine().draw();
    const PixelSize screen = engine().window().size();
    // World y points up from the middle and screen y down from the top: on a screen 100 high, a
    // max.y of 10 gives row 40.
    const SDL_Rect part{screen.width / 2 + static_cast<int>(area.min.x),
                        screen.height / 2 - static_cast<int>(area.max.y), static_cast<int>(area.size().x),
                        static_cast<int>(area.size().y)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(part.w) * part.h);
    SDL_RenderReadPixels(engine().window().renderer(), &part, SDL_PIXELFORMAT_ARGB8888, pixels.data(), part.w * 4);

    std::string letters;
    for (int y = cellSize / 2; y < part.h; y += cellSize) {
        // Takes the middle pixel of each cell, so with a cell size of 10 columns 5, 15, 25. The
        // cast keeps the lowest byte, which is blue in this format: 114 is "r".
        for (int x = cellSize / 2; x < part.w; x += cellSize) letters += static_cast<char>(pixels[y * part.w + x]);
        letters += '/';
    }
    return letters;
}
