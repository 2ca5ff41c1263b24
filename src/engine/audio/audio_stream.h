// One play of a clip that decodes its file a little ahead of what is heard, so a tune of any length costs next to no
// memory and no frame waits for it to load.
#pragma once

#include "engine/audio/audio_play.h"
#include "engine/audio/vorbis_playback.h"

#include <array>
#include <optional>
#include <vector>

class AudioStream : public AudioPlay {
public:
    // The setups must outlive the stream.
    AudioStream(const AudioClip& clip, float pitch, VorbisSetups& setups);
    ~AudioStream() override;

private:
    // Three quarters of a second in all, which outlasts any ordinary stall. Decoding takes time, so the chunks are
    // small enough that no frame decodes much more than it plays.
    static constexpr int chunkSamples = 1024;
    static constexpr int chunkCount = 32;

    void reclaim(ALuint heard) override;
    void topUp(const AudioClip* next) override;
    void begin(const AudioClip& clip);
    bool queueChunk(const AudioClip* next);

    VorbisSetups& setups;
    std::optional<VorbisPlayback> decoder;
    std::array<ALuint, chunkCount> chunks{};
    std::vector<ALuint> freeChunks;
};
