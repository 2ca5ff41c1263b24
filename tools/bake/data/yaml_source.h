// Reads YAML sources into trees whose nodes know their file and line. Unlike plain YAML, a "${...}" may stand unquoted
// anywhere, whatever it holds, and a key that a map repeats is an error.
#pragma once

#include "engine/scene/data_tree.h"

#include <filesystem>

namespace bake {

DataNode parseYaml(std::string_view source, const std::string& fileName);

// One tree for each ".yaml" file in the folder or below it, in path order.
std::vector<DataNode> readYamlFolder(const std::filesystem::path& folder);

} // namespace bake
