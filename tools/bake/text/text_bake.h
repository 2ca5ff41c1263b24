// Bakes the text table and the lists of names. content/text/README.md describes the sources.
#pragma once

#include "engine/scene/data_tree.h"

#include <filesystem>

namespace bake {

// A header line, then one JSON object to a line.
std::string textTable(const std::vector<DataNode>& files);

void bakeText(const std::filesystem::path& sources, const std::filesystem::path& assets);

} // namespace bake
