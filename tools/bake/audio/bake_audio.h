// Turns the instruments, effects and tunes of content/audio into the clips under audio/ in the assets.
#pragma once

#include "bake/audio/samples.h"

#include <filesystem>
#include <functional>
#include <string>

namespace bake {

// A clip's name is its path below audio/ without the file's extension, such as "sounds/12".
using ClipTaker = std::function<void(const std::string& name, const audio::Stereo& sound)>;

// Makes every clip of the content, one at a time, as it is before compression.
void makeClips(const std::filesystem::path& content, const ClipTaker& take);

void bakeAudio(const std::filesystem::path& content, const std::filesystem::path& assets);

} // namespace bake
