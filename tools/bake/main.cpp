// bake CONTENT ASSETS: turns the sources in the content folder into the assets that the game loads.
// bake preview SPRITES FILE: draws some of the sprites on one sheet.
#include "bake/art/bake_art.h"
#include "bake/asset_list.h"
#include "bake/audio/bake_audio.h"
#include "bake/fonts.h"
#include "bake/palette_file.h"
#include "bake/scenes/scene_bake.h"
#include "bake/stamp.h"
#include "bake/text/text_bake.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <future>

namespace {

namespace fs = std::filesystem;

// One kind of content. The folder name serves twice: below the content folder it holds the
// sources, and below ".stamps" in the assets it names the step's stamp.
struct Step {
    const char* folder;
    void (*bake)(const fs::path& sources, const fs::path& assets);
    // A second path in the content folder, or null. It only goes into the stamp and isn't passed
    // to `bake`, so a step that reads outside its own folder has to name that here, or its assets
    // go stale.
    const char* alsoReads = nullptr;
};

constexpr Step steps[] = {
    {"art", bake::bakeArt, bake::artPlansFolder},
    {"audio", bake::bakeAudio},
    {"text", bake::bakeText},
    {"scenes", bake::bakeScenes, bake::paletteFile},
};

struct Paths {
    fs::path program;
    fs::path content;
    fs::path assets;
};

void runIfChanged(const Step& step, const Paths& paths) {
    // The program is a source as well, so that a rebuilt baker doesn't take its predecessor's
    // assets for current.
    std::vector<fs::path> sources{paths.program, paths.content / step.folder};
    if (step.alsoReads) sources.push_back(paths.content / step.alsoReads);
    const bake::Stamp stamp(paths.assets / ".stamps" / step.folder, sources);
    if (stamp.isCurrent()) return;
    // The order matters: a bake that throws never reaches record(), and with the old stamp cleared
    // the next run tries again.
    stamp.clear();
    step.bake(paths.content / step.folder, paths.assets);
    stamp.record();
}

// The kinds of content don't depend on each other, so they bake side by side and each reports its own mistake.
int bakeAll(const Paths& paths) {
    std::vector<std::future<void>> jobs;
    // Fonts have no stamp and are copied on each run. std::async copies its arguments, so no job
    // refers to the loop's variables.
    jobs.push_back(std::async(std::launch::async, bake::copyFonts, paths.assets));
    for (const Step& step : steps) jobs.push_back(std::async(std::launch::async, runIfChanged, step, paths));

    int exitCode = EXIT_SUCCESS;
    // get() waits for a job and rethrows what it threw. Catching inside the loop lets the
    // remaining jobs finish and report too.
    for (std::future<void>& job : jobs) {
        try {
            job.get();
        } catch (const std::exception& mistake) {
            fmt::print(stderr, "{}\n", mistake.what());
            exitCode = EXIT_FAILURE;
        }
    }
    // By now no job is still writing, so the list is made from finished folders, even after a
    // mistake.
    bake::listAssets(paths.assets);
    return exitCode;
}

int preview(int argc, char** argv) {
    bake::ArtPreview preview;
    CLI::App app("Draws sprites on one sheet, with their names.", "bake preview");
    app.add_option("SPRITES", preview.patterns, "Names with * and ?, separated by commas")->required();
    app.add_option("FILE", preview.output, "The PNG file to write")->required();
    app.add_option("ZOOM", preview.zoom)->check(CLI::Range(1, 16))->capture_default_str();
    app.add_option("--ground", preview.ground, "A colour, or a sprite to tile")->capture_default_str();
    app.add_flag("--bare", preview.bare, "Only the first sprite, without its name or a ground");
    app.add_option("--art", preview.sources, "The folder of art sources")->capture_default_str();
    // On a mistake or --help this macro returns from the function with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        return bake::previewArt(preview) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    // This comes before the other parser, which would take the word for CONTENT. A content folder
    // of that name has to be given as "./preview". The shifted arguments put "preview" where a
    // program's name is expected.
    if (argc > 1 && std::string_view(argv[1]) == "preview") return preview(argc - 1, argv + 1);

    Paths paths{argv[0]};
    CLI::App app("Turns the game's content sources into its assets.", "bake");
    app.add_option("CONTENT", paths.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("ASSETS", paths.assets, "The folder to write to")->required();
    CLI11_PARSE(app, argc, argv);
    return bakeAll(paths);
}
