// Reads a compressed clip's samples from its file once through, in order, a little at a time. Setting up a decoder
// from a clip's headers is most of what opening one costs, and every clip that the bake made at one quality has the
// same headers, so they are set up once and shared by every play of every such clip.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <ogg/ogg.h>
#include <vorbis/codec.h>

class VorbisSetups {
public:
    VorbisSetups() = default;
    VorbisSetups(const VorbisSetups&) = delete;
    VorbisSetups& operator=(const VorbisSetups&) = delete;

    // The setup of these three header packets, made the first time they are met. Null when they are not a clip's
    // headers of the game's rate and channels.
    std::shared_ptr<const vorbis_info> find(std::span<const ogg_packet, 3> headers);

private:
    std::map<std::string, std::shared_ptr<const vorbis_info>> setups;
};

class VorbisPlayback {
public:
    // Empty when there is no such file or it is damaged. The setups must outlive the playback.
    static std::optional<VorbisPlayback> open(const std::string& path, VorbisSetups& setups);
    ~VorbisPlayback();
    VorbisPlayback(VorbisPlayback&&) noexcept;
    VorbisPlayback& operator=(VorbisPlayback&&) noexcept;

    // Fills the values with left and right in turn, from where the last read ended. Fewer only at the end of the clip,
    // or where a damaged file gives out.
    std::size_t read(std::span<std::int16_t> values);

private:
    // The libraries' states point into each other, so they live in one place that never moves.
    struct State;

    explicit VorbisPlayback(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};
