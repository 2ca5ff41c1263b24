/*
 * Runs a clip through libvorbis and packs the result into Ogg pages, which collect in one string.
 * Headers go first, then the sound in chunks, then an end mark; after each chunk, drain() moves
 * finished packets into the stream and finished pages into the string. An encoder serves a single
 * sound, since its stream is ended and its bytes are moved out.
 */
#include "bake/audio/vorbis_encoder.h"

#include "engine/platform/checksum.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake::audio {

namespace {

// The encoder's state, in the order that it must be made and taken down in.
class Encoder {
public:
    Encoder(float quality, int serial) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, AudioClip::channels, AudioClip::sampleRate, quality) != 0) {
            // The destructor does not run when a constructor throws, so the one structure made so
            // far is cleared here.
            vorbis_info_clear(&info);
            throw std::invalid_argument("the sound cannot be compressed at that quality");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, serial);
    }

    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // The library's structures point at one another, so a copy would refer to the original's and
    // free the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string encode(const Stereo& sound) {
        writeHeaders();
        constexpr std::size_t blockSamples = 4096;
        // The first channel sets the length, so the others must be at least as long.
        const std::size_t length = sound[0].size();
        for (std::size_t at = 0; at < length; at += blockSamples) {
            // The last chunk takes the rest: 10000 samples go in as 4096, 4096 and 1808.
            const std::size_t count = std::min(blockSamples, length - at);
            float** buffer = vorbis_analysis_buffer(&state, static_cast<int>(count));
            for (std::size_t channel = 0; channel < sound.size(); ++channel)
                std::copy_n(sound[channel].begin() + static_cast<std::ptrdiff_t>(at), count, buffer[channel]);
            vorbis_analysis_wrote(&state, static_cast<int>(count));
            drain();
        }
        // Writing zero samples marks the end of the sound, which lets the encoder give out what it
        // still holds back. The flush then forces out the last page, however little is on it.
        vorbis_analysis_wrote(&state, 0);
        drain();
        while (ogg_stream_flush(&stream, &page) != 0) append();
        return std::move(bytes);
    }

private:
    void writeHeaders() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&state, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The sound begins on a page of its own, as players of the format expect.
        while (ogg_stream_flush(&stream, &page) != 0) append();
    }

    // Whatever the encoder has ready, as whole pages.
    void drain() {
        ogg_packet packet{};
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            // No packet is asked for here, because the bitrate manager hands them out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&state, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append();
            }
        }
    }

    // The page only points into the stream's own memory, so it must be copied before the next page
    // is fetched.
    void append() {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    ogg_page page{};
    std::string bytes;
};

} // namespace

std::string encodeVorbis(const Stereo& sound, std::string_view name, float quality) {
    // A serial number taken from the name, not from chance, keeps the bytes repeatable.
    return Encoder(quality, static_cast<int>(checksumOf(name))).encode(sound);
}

} // namespace bake::audio
