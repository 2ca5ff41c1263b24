#pragma once

#include <filesystem>

namespace bake {

// Writes the list that the game checks its assets against at launch.
void listAssets(const std::filesystem::path& assets);

} // namespace bake
