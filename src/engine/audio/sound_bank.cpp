/*
 * Decodes clips one at a time on a worker thread and keeps a device buffer for each. add records
 * the clip with buffer 0 and queues it; decodeInTurn takes it off, decodes it and stores the
 * result, which bufferOf then returns. The mutex guards the map, the queue and both flags, and one
 * condition variable wakes the worker as well as anybody in finish.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/mu_law.h"
#include "engine/audio/vorbis_playback.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

// The device's format for companded stereo, or 0 where it has none.
ALenum muLawFormat() {
    return alIsExtensionPresent("AL_EXT_MULAW") == AL_TRUE ? alGetEnumValue("AL_FORMAT_STEREO_MULAW_EXT") : 0;
}

ALuint upload(std::span<const std::int16_t> values, ALenum muLaw) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (muLaw == 0) {
        alBufferData(buffer, AL_FORMAT_STEREO16, values.data(), static_cast<ALsizei>(values.size_bytes()),
                     AudioClip::sampleRate);
        return buffer;
    }
    std::vector<std::uint8_t> codes(values.size());
    std::ranges::transform(values, codes.begin(), toMuLaw);
    alBufferData(buffer, muLaw, codes.data(), static_cast<ALsizei>(codes.size()), AudioClip::sampleRate);
    return buffer;
}

// Zero when the file can no longer be read.
ALuint decode(const AudioClip& clip, VorbisSetups& setups, ALenum muLaw) {
    std::optional<VorbisPlayback> playback = VorbisPlayback::open(clip.path, setups);
    if (!playback) return 0;
    std::vector<std::int16_t> values(static_cast<std::size_t>(clip.length) * AudioClip::channels);
    // A damaged file gives what it holds.
    const std::size_t filled = playback->read(values);
    if (filled == 0) return 0;

    return upload(std::span(values).first(filled), muLaw);
}

} // namespace

// The thread starts here and uses the other members at once, which works because decoder is
// declared last and so made last.
SoundBank::SoundBank() : muLaw(muLawFormat()), decoder([this] { decodeInTurn(); }) {}

SoundBank::~SoundBank() {
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    changed.notify_all();
    // The worker may still be storing a buffer, so the deletions wait until it has ended.
    decoder.join();
    for (auto& [clip, buffer] : buffers)
        if (buffer != 0) alDeleteBuffers(1, &buffer);
}

void SoundBank::add(const AudioClip& clip) {
    {
        const std::scoped_lock lock(mutex);
        // A clip added before, even one that failed to decode, is not queued again.
        if (!buffers.try_emplace(&clip, 0).second) return;
        waiting.push_back(&clip);
    }
    changed.notify_all();
}

ALuint SoundBank::bufferOf(const AudioClip& clip) const {
    const std::scoped_lock lock(mutex);
    const auto found = buffers.find(&clip);
    return found == buffers.end() ? 0 : found->second;
}

void SoundBank::finish() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, as the last clip taken may still be decoding.
    changed.wait(lock, [this] { return waiting.empty() && !busy; });
}

void SoundBank::decodeInTurn() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !waiting.empty(); });
        if (closing) return;
        // Its own, since the first play from a setup finishes making it, and let go of when the clips found together
        // are done.
        VorbisSetups setups;
        while (!waiting.empty() && !closing) {
            const AudioClip* clip = waiting.front();
            waiting.pop_front();
            busy = true;
            // Decoding is slow, so add and bufferOf must be able to take the lock meanwhile.
            lock.unlock();
            const ALuint buffer = decode(*clip, setups, muLaw);
            lock.lock();
            buffers[clip] = buffer;
            busy = false;
        }
        changed.notify_all();
    }
}
