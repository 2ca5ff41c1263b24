#include "engine/audio/audio_stream.h"

#include "engine/platform/asset_error.h"

#include <AL/alext.h>
#include <utility>

AudioStream::AudioStream(const AudioClip& clip, float pitch, DecodedSounds& sounds) : kept(sounds) {
    alGenSources(1, &source);
    alGenBuffers(chunkCount, chunks.data());
    freeChunks.assign(chunks.begin(), chunks.end());
    alSourcef(source, AL_PITCH, pitch);
    // The clips are already mixed for two loudspeakers.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    begin(clip);
}

AudioStream::~AudioStream() {
    alDeleteSources(1, &source);
    alDeleteBuffers(chunkCount, chunks.data());
}

bool AudioStream::feed(float volume, const AudioClip* next) {
    constexpr int chunksPerFeed = 2;

    alSourcef(source, AL_GAIN, volume);
    // Asked first: a source that ran dry would play its heard chunks again if any were left in its queue.
    const bool sounding = query(AL_SOURCE_STATE) == AL_PLAYING;
    reclaimHeardChunks();
    for (int i = 0; i < chunksPerFeed; ++i)
        if (freeChunks.empty() || !queueChunk(next)) break;

    if (freeChunks.size() == chunks.size()) return false;
    if (!sounding) alSourcePlay(source);
    return true;
}

void AudioStream::begin(const AudioClip& clip) {
    decoder.reset();
    toKeep.clear();
    keeping = nullptr;
    decodedAt = 0;
    decoded = kept.find(clip);
    if (decoded) return;

    // A clip that has gone since it was opened is silent.
    try {
        decoder = VorbisDecoder::openToPlay(clip.path);
    } catch (const AssetError&) {
        return;
    }
    if (decoder && kept.wouldKeep(clip)) {
        keeping = &clip;
        toKeep.reserve(static_cast<std::size_t>(clip.length) * AudioClip::channels);
    }
}

std::size_t AudioStream::read(std::span<std::int16_t> values) {
    if (decoded) {
        const std::size_t filled = decoded->copy(decodedAt, values);
        decodedAt += filled / AudioClip::channels;
        return filled;
    }
    if (!decoder) return 0;
    const std::size_t filled = decoder->read(values);
    if (keeping) {
        toKeep.insert(toKeep.end(), values.begin(), values.begin() + static_cast<std::ptrdiff_t>(filled));
        if (filled < values.size()) kept.keep(*std::exchange(keeping, nullptr), std::move(toKeep));
    }
    return filled;
}

void AudioStream::reclaimHeardChunks() {
    for (int heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard)
        alSourceUnqueueBuffers(source, 1, &freeChunks.emplace_back());
}

bool AudioStream::queueChunk(const AudioClip* next) {
    std::array<std::int16_t, chunkSamples * AudioClip::channels> values;
    const auto readFrom = [&](std::size_t at) { return read(std::span(values).subspan(at)); };

    std::size_t filled = readFrom(0);
    if (next && filled < values.size()) {
        begin(*next);
        ranOn = true;
        filled += readFrom(filled);
    }
    // What is queued plays on without it.
    if (filled < values.size()) {
        decoder.reset();
        decoded.reset();
    }
    if (filled == 0) return false;

    alBufferData(freeChunks.back(), AL_FORMAT_STEREO16, values.data(), static_cast<ALsizei>(filled * sizeof values[0]),
                 AudioClip::sampleRate);
    alSourceQueueBuffers(source, 1, &freeChunks.back());
    freeChunks.pop_back();
    return true;
}

int AudioStream::query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}
