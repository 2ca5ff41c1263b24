/*
 * Keeps a source's queue filled with freshly decoded chunks. Each buffer is either in freeChunks
 * or queued on the source: queueChunk moves it to the queue and reclaim brings it back once heard.
 */
#include "engine/audio/audio_stream.h"

AudioStream::AudioStream(const AudioClip& clip, float pitch, VorbisSetups& shared) : AudioPlay(pitch), setups(shared) {
    alGenBuffers(chunkCount, chunks.data());
    freeChunks.assign(chunks.begin(), chunks.end());
    begin(clip);
}

AudioStream::~AudioStream() {
    // The source lets go of its chunks first.
    alSourceStop(source);
    // OpenAL refuses to delete a buffer that is still queued.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(chunkCount, chunks.data());
}

void AudioStream::reclaim(ALuint heard) {
    freeChunks.push_back(heard);
}

void AudioStream::topUp(const AudioClip* next) {
    constexpr int chunksPerFeed = 2;
    for (int i = 0; i < chunksPerFeed; ++i)
        if (freeChunks.empty() || !queueChunk(next)) break;
}

void AudioStream::begin(const AudioClip& clip) {
    // A clip that has gone or been damaged since it was opened is silent.
    decoder = VorbisPlayback::open(clip.path, setups);
}

bool AudioStream::queueChunk(const AudioClip* next) {
    std::array<std::int16_t, chunkSamples * AudioClip::channels> values;
    const auto readFrom = [&](std::size_t at) { return decoder ? decoder->read(std::span(values).subspan(at)) : 0; };

    std::size_t filled = readFrom(0);
    // Fills the rest of the same chunk from the next clip, which leaves no gap: if the old one
    // gives 500 of the 2048 values, the new one is asked for 1548.
    if (next && filled < values.size()) {
        begin(*next);
        ranOn = true;
        filled += readFrom(filled);
    }
    // What is queued plays on without it.
    if (filled < values.size()) decoder.reset();
    // The chunk stays free, since nothing was queued.
    if (filled == 0) return false;

    alBufferData(freeChunks.back(), AL_FORMAT_STEREO16, values.data(), static_cast<ALsizei>(filled * sizeof values[0]),
                 AudioClip::sampleRate);
    alSourceQueueBuffers(source, 1, &freeChunks.back());
    freeChunks.pop_back();
    return true;
}
