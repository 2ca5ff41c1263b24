// Copies the interface's font into the assets, with its licence.
#pragma once

#include <filesystem>

namespace bake {

void copyFonts(const std::filesystem::path& assets);

} // namespace bake
