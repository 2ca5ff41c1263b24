#include "engine/audio/audio_stream.h"

#include <AL/alext.h>

AudioStream::AudioStream(const AudioClip& clip, float pitch, VorbisSetups& shared) : setups(shared) {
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
    // A clip that has gone or been damaged since it was opened is silent.
    decoder = VorbisPlayback::open(clip.path, setups);
}

void AudioStream::reclaimHeardChunks() {
    for (int heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard)
        alSourceUnqueueBuffers(source, 1, &freeChunks.emplace_back());
}

bool AudioStream::queueChunk(const AudioClip* next) {
    std::array<std::int16_t, chunkSamples * AudioClip::channels> values;
    const auto readFrom = [&](std::size_t at) { return decoder ? decoder->read(std::span(values).subspan(at)) : 0; };

    std::size_t filled = readFrom(0);
    if (next && filled < values.size()) {
        begin(*next);
        ranOn = true;
        filled += readFrom(filled);
    }
    // What is queued plays on without it.
    if (filled < values.size()) decoder.reset();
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
