// Copies the interface's font into the assets, with its licence, so that the game runs from the build folder. The
// files are the system's font package's: an installed game links to that package's folder instead.
#pragma once

#include <filesystem>

namespace bake {

// Below the assets.
inline constexpr const char* fontFolder = "fonts";

void copyFonts(const std::filesystem::path& assets);

} // namespace bake
