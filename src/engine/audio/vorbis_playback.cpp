/*
 * Decodes a clip with the ogg and vorbis libraries directly, so that parsed headers can be shared
 * between plays. Bytes go from the file into the sync buffer and come out as pages, which the
 * stream cuts into packets. The first three packets are headers, which open must take before any
 * audio; read turns the rest into samples. State holds the library objects and ends them in its
 * destructor, also when an open fails halfway.
 */
#include "engine/audio/vorbis_playback.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct InfoDeleter {
    void operator()(vorbis_info* info) const {
        vorbis_info_clear(info);
        delete info;
    }
};

std::string bytesOf(const ogg_packet& packet) {
    return {reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)};
}

} // namespace

std::shared_ptr<const vorbis_info> VorbisSetups::find(std::span<const ogg_packet, 3> headers) {
    // What is said of the clip in between does not change how it decodes.
    std::string key = bytesOf(headers[0]) + bytesOf(headers[2]);
    if (const auto found = setups.find(key); found != setups.end()) return found->second;

    std::unique_ptr<vorbis_info, InfoDeleter> info(new vorbis_info);
    vorbis_info_init(info.get());
    // The comments are thrown away afterwards, but the library refuses the setup header unless the
    // comment header was taken before it.
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    bool understood = true;
    for (const ogg_packet& header : headers)
        understood =
            understood && vorbis_synthesis_headerin(info.get(), &comment, const_cast<ogg_packet*>(&header)) == 0;
    vorbis_comment_clear(&comment);
    if (!understood || info->channels != AudioClip::channels || info->rate != AudioClip::sampleRate) return nullptr;
    // The shared pointer takes InfoDeleter over from the unique one, so the setup is cleared
    // properly once the map and the last playback let go of it.
    return setups.emplace(std::move(key), std::shared_ptr<const vorbis_info>(std::move(info))).first->second;
}

struct VorbisPlayback::State {
    std::FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamStarted = false;
    std::shared_ptr<const vorbis_info> setup;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool decoding = false;
    bool ended = false;

    State() { ogg_sync_init(&sync); }
    ~State() {
        // The decoder still refers to the setup here, which is released only after this body, when
        // the members are destroyed.
        if (decoding) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        if (streamStarted) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
        if (file) std::fclose(file);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The stream's next packet, reading on in the file as needed. False at its end.
    bool nextPacket(ogg_packet& packet) {
        constexpr long readSize = 4096;
        while (!ended) {
            if (streamStarted) {
                const int got = ogg_stream_packetout(&stream, &packet);
                if (got == 1) return true;
                // A gap where the file is damaged is passed over.
                if (got == -1) continue;
            }
            ogg_page page;
            const int paged = ogg_sync_pageout(&sync, &page);
            if (paged == 1) {
                if (!streamStarted) {
                    ogg_stream_init(&stream, ogg_page_serialno(&page));
                    streamStarted = true;
                }
                // Copies the page, whose bytes lie in the sync buffer and would not survive later
                // reads. The library refuses a page with another serial number.
                ogg_stream_pagein(&stream, &page);
                continue;
            }
            if (paged == -1) continue;
            char* buffer = ogg_sync_buffer(&sync, readSize);
            const std::size_t read = std::fread(buffer, 1, readSize, file);
            // Neither the stream nor the sync buffer had anything whole left before this read, so
            // no packet is lost by stopping.
            if (read == 0) ended = true;
            ogg_sync_wrote(&sync, static_cast<long>(read));
        }
        return false;
    }
};

VorbisPlayback::VorbisPlayback(std::unique_ptr<State> opened) : state(std::move(opened)) {}
VorbisPlayback::~VorbisPlayback() = default;
VorbisPlayback::VorbisPlayback(VorbisPlayback&&) noexcept = default;
VorbisPlayback& VorbisPlayback::operator=(VorbisPlayback&&) noexcept = default;

std::optional<VorbisPlayback> VorbisPlayback::open(const std::string& path, VorbisSetups& setups) {
    auto state = std::make_unique<State>();
    state->file = std::fopen(path.c_str(), "rb");
    if (!state->file) return std::nullopt;

    std::array<std::string, 3> bytes;
    std::array<ogg_packet, 3> headers{};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // The packet's bytes are the library's only until the next is read.
        if (!state->nextPacket(headers[i])) return std::nullopt;
        bytes[i] = bytesOf(headers[i]);
        headers[i].packet = reinterpret_cast<unsigned char*>(bytes[i].data());
    }
    state->setup = setups.find(headers);
    if (!state->setup) return std::nullopt;
    // The library reads the setup but does not change it once its codebooks are made, which the first play does.
    auto* setup = const_cast<vorbis_info*>(state->setup.get());
    if (vorbis_synthesis_init(&state->dsp, setup) != 0) return std::nullopt;
    vorbis_block_init(&state->dsp, &state->block);
    // Set only now, since the destructor may clear the decoder and the block only once both are
    // set up.
    state->decoding = true;
    return VorbisPlayback(std::move(state));
}

std::size_t VorbisPlayback::read(std::span<std::int16_t> values) {
    std::size_t filled = 0;
    while (filled < values.size()) {
        float** pcm = nullptr;
        const int ready = vorbis_synthesis_pcmout(&state->dsp, &pcm);
        if (ready > 0) {
            // With 1024 samples ready and room for 600 values of two channels, 300 are taken and
            // the other 724 wait for the next read.
            const int taken = std::min(ready, static_cast<int>((values.size() - filled) / AudioClip::channels));
            // 0.5 becomes 16384; 1.0 would be 32768, one too many for 16 bits, and is held to
            // 32767.
            for (int i = 0; i < taken; ++i)
                for (int channel = 0; channel < AudioClip::channels; ++channel)
                    values[filled++] =
                        static_cast<std::int16_t>(std::clamp(std::lrint(pcm[channel][i] * 32768.0F), -32768L, 32767L));
            vorbis_synthesis_read(&state->dsp, taken);
            continue;
        }
        // Samples come from overlapping blocks, so the first audio packet yields none and the loop
        // goes on. A packet that does not decode is skipped.
        ogg_packet packet;
        if (!state->nextPacket(packet)) break;
        if (vorbis_synthesis(&state->block, &packet) == 0) vorbis_synthesis_blockin(&state->dsp, &state->block);
    }
    return filled;
}
