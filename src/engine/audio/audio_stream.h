// One play of a clip on the device. It decodes the file a little ahead of what is heard, so a tune of any length costs
// next to no memory and no frame waits for it to load.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_playback.h"

#include <AL/al.h>
#include <array>
#include <optional>
#include <vector>

class AudioStream {
public:
    // The setups must outlive the stream.
    AudioStream(const AudioClip& clip, float pitch, VorbisSetups& setups);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Tops up the device's queue. Whenever the clip runs out it goes on with `next`, if there is one, on the very next
    // sample. False once everything has been heard.
    bool feed(float volume, const AudioClip* next);
    // It has read on past the end of the clip it began with.
    bool hasRunOn() const { return ranOn; }

private:
    // Three quarters of a second in all, which outlasts any ordinary stall. Decoding takes time, so the chunks are
    // small enough that no frame decodes much more than it plays.
    static constexpr int chunkSamples = 1024;
    static constexpr int chunkCount = 32;

    void begin(const AudioClip& clip);
    void reclaimHeardChunks();
    bool queueChunk(const AudioClip* next);
    int query(ALenum what) const;

    VorbisSetups& setups;
    std::optional<VorbisPlayback> decoder;
    ALuint source = 0;
    std::array<ALuint, chunkCount> chunks{};
    std::vector<ALuint> freeChunks;
    bool ranOn = false;
};
