// Bakes all scene sources into the one tree that the game loads. content/scenes/README.md describes them. Components
// and their fields pass through unread: the game's own content check knows them, and finds its way back by file and
// line.
#pragma once

#include "bake/scenes/color_names.h"

#include <filesystem>

namespace bake {

// A map of "objects", "templates" and "controller".
DataNode sceneTree(const std::vector<DataNode>& files, const ColorNames& colors);

void bakeScenes(const std::filesystem::path& sources, const std::filesystem::path& assets);

} // namespace bake
