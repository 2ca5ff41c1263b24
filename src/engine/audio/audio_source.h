// Plays one clip at a time. Whether it is playing follows the count of frames, never the device, so the game goes the
// same way with any sound device or none.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/game_time.h"

#include <memory>

class AudioPlay;
class Mixer;

inline constexpr int samplesPerFrame = AudioClip::sampleRate / framesPerSecond;

class AudioSource {
public:
    // The mixer must outlive the source.
    explicit AudioSource(Mixer& output, const AudioClip* clip = nullptr);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClip* clip() const { return current; }
    // Stops what is playing. Without a clip, play() does nothing.
    void setClip(const AudioClip* clip);
    // The clip that takes over, without a gap, when this one ends, and then loops. Null takes it back. A sound heard
    // from memory goes on only with another that is.
    void setFollowUp(const AudioClip* clip) { followUp = clip; }

    // From the beginning, also when it is playing already.
    void play();
    void stop();
    bool isPlaying() const { return playing; }

    float volume() const { return gain; }
    // Kept between 0 and 1.
    void setVolume(float volume);

    // Taken when it starts to play; 2 is twice as fast and an octave up.
    float pitch = 1;
    bool loop = false;

private:
    friend class Mixer;

    void advance();
    void reachEnd();
    const AudioClip* nextClip() const;

    Mixer& mixer;
    const AudioClip* current;
    const AudioClip* followUp = nullptr;
    std::unique_ptr<AudioPlay> sounding;
    float gain = 1;
    double position = 0;
    double speed = 1;
    bool playing = false;
};
