// Turns the instruments, effects and tunes of content/audio into the clips under audio/ in the assets.
#pragma once

#include <filesystem>

namespace bake {

void bakeAudio(const std::filesystem::path& content, const std::filesystem::path& assets);

} // namespace bake
