// Reads the palette and every .art source in a folder or below it, and the plans that art may follow.
#pragma once

#include "bake/art/library.h"

#include <filesystem>

namespace bake::art {

Library readArtFolder(const std::filesystem::path& folder);

} // namespace bake::art
