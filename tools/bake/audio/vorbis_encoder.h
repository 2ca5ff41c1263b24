// Compresses a finished clip into the file that the game plays. The same sound under the same name always gives the
// same bytes, so a bake repeats exactly and the asset list's checksums hold.
#pragma once

#include "bake/audio/samples.h"

#include <string>
#include <string_view>

namespace bake::audio {

// About a tenth of the size of the plain samples, and not told apart from them by ear.
inline constexpr float clipQuality = 0.3F;

// The bytes of an Ogg Vorbis file of the whole sound; the name sets its stream's serial number.
std::string encodeVorbis(const Stereo& sound, std::string_view name, float quality = clipQuality);

} // namespace bake::audio
