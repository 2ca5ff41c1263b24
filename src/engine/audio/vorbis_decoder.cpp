/*
 * Opens a compressed file through vorbisfile, refuses it unless its format is the one AudioClip
 * expects, and decodes it into 16-bit values. open does the checking, so read asks nothing about
 * the format again. The library's object keeps the position in the file, which lets each read go
 * on from the one before.
 */
#include "engine/audio/vorbis_decoder.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/asset_error.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <limits>

namespace {

constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
constexpr int bytesPerValue = sizeof(std::int16_t);
constexpr int signedValues = 1;

} // namespace

void VorbisDecoder::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

VorbisDecoder::VorbisDecoder(std::unique_ptr<OggVorbis_File, Closer> opened, int length)
    : file(std::move(opened)), samples(length) {}

std::optional<VorbisDecoder> VorbisDecoder::open(const std::string& path) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return std::nullopt;
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(stream, file.get(), nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        // Left open when the headers are refused.
        std::fclose(stream);
        throw AssetError("damaged sound file " + path);
    }
    // From here on the object is let go through Closer, whose ov_clear also closes the stream.
    // Until the open succeeded, a plain delete was all it needed.
    std::unique_ptr<OggVorbis_File, Closer> opened(file.release());

    const vorbis_info* format = ov_info(opened.get(), -1);
    // An error comes back negative and is refused below together with an empty clip. A second
    // stream is refused because it could have another format.
    const ogg_int64_t length = ov_pcm_total(opened.get(), -1);
    if (!format || format->channels != AudioClip::channels || format->rate != AudioClip::sampleRate || length <= 0 ||
        length > std::numeric_limits<int>::max() || ov_streams(opened.get()) != 1)
        throw AssetError("damaged sound file " + path);
    return VorbisDecoder(std::move(opened), static_cast<int>(length));
}

std::size_t VorbisDecoder::read(std::span<std::int16_t> values) {
    auto* bytes = reinterpret_cast<char*>(values.data());
    const auto wanted = static_cast<int>(values.size_bytes());
    int filled = 0;
    while (filled < wanted) {
        int section = 0;
        // ov_read may give less than it is asked for, so it is called until the span is full.
        const long got =
            ov_read(file.get(), bytes + filled, wanted - filled, bigEndian, bytesPerValue, signedValues, &section);
        // A hole in a damaged file is skipped; anything worse ends the clip there.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        filled += static_cast<int>(got);
    }
    return static_cast<std::size_t>(filled) / bytesPerValue;
}
