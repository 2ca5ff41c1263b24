/*
 * Opens the decoder only long enough to read the clip's length, then drops it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_decoder.h"

std::optional<AudioClip> AudioClip::open(const std::string& path) {
    const std::optional<VorbisDecoder> decoder = VorbisDecoder::open(path);
    if (!decoder) return std::nullopt;
    return AudioClip{path, decoder->length()};
}
