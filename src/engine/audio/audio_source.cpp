/*
 * Keeps a clip's playing state by counting samples per frame, and feeds the audible play beside
 * it. The source adds itself to the mixer's list when made and leaves it when destroyed; the mixer
 * calls advance, which moves the position, handles the end and then tops up the sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_play.h"
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

AudioSource::AudioSource(Mixer& output, const AudioClip* clip) : mixer(output), current(clip) {
    mixer.sources.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(mixer.sources, this);
}

void AudioSource::setClip(const AudioClip* clip) {
    stop();
    current = clip;
    followUp = nullptr;
}

void AudioSource::play() {
    stop();
    if (!current) return;
    playing = true;
    position = 0;
    // Latched, so a pitch changed midway leaves the count in step with the sound already started.
    speed = pitch;
    if (mixer.hasDevice()) sounding = mixer.play(*current, pitch);
}

void AudioSource::stop() {
    playing = false;
    sounding.reset();
}

void AudioSource::setVolume(float volume) {
    gain = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::advance() {
    if (playing) {
        position += samplesPerFrame * speed;
        if (position >= current->length) reachEnd();
    }
    // A real device runs a little behind the frames, so the play is left to finish by itself.
    if (sounding && !sounding->feed(gain, playing ? nextClip() : nullptr)) sounding.reset();
}

void AudioSource::reachEnd() {
    // Keeps the overshoot: at 1200 of 1000 samples the next round starts at 200.
    position -= current->length;
    if (followUp) {
        current = std::exchange(followUp, nullptr);
        loop = true;
    }
    if (loop) return;

    playing = false;
    // What it has read ahead was called off.
    if (sounding && sounding->hasRunOn()) sounding.reset();
}

const AudioClip* AudioSource::nextClip() const {
    if (followUp) return followUp;
    return loop ? current : nullptr;
}
