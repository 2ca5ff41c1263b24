// Starts the game on freshly baked assets, without a window, and fails the build if any name in the scene doesn't
// resolve. The real components do the checking, so the bake needs no list of them.
#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/platform/log.h"
#include "engine/scene/content_check.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: check_content ASSET_FOLDER SCRATCH_FOLDER\n", stderr);
        return 2;
    }
    silenceLog();
    std::vector<std::string> problems;
    try {
        const Game game({.assetFolder = argv[1],
                         .platform = {.dataFolder = argv[2]},
                         .seed = 0,
                         .headless = true,
                         .audio = AudioOutput::None});
        problems = ContentCheck::run(game.scene());
    } catch (const std::exception& failure) {
        problems.emplace_back(failure.what());
    }
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
