// One play of a clip on the device: a source of its own, fed with a queue of buffers that the kind of play fills.
#pragma once

#include "engine/audio/audio_clip.h"

#include <AL/al.h>

class AudioPlay {
public:
    explicit AudioPlay(float pitch);
    virtual ~AudioPlay();
    AudioPlay(const AudioPlay&) = delete;
    AudioPlay& operator=(const AudioPlay&) = delete;

    // Tops up the device's queue. Whenever the clip runs out it goes on with `next`, if there is one, on the very next
    // sample. False once everything has been heard.
    bool feed(float volume, const AudioClip* next);
    // It has gone on past the end of the clip it began with.
    bool hasRunOn() const { return ranOn; }

protected:
    // Takes back a buffer that has been heard.
    virtual void reclaim(ALuint heard) = 0;
    // Queues what comes next, if it is time to.
    virtual void topUp(const AudioClip* next) = 0;

    ALuint source = 0;
    bool ranOn = false;

private:
    int query(ALenum what) const;
};
