#include "engine/audio/audio_play.h"

#include <AL/alext.h>

AudioPlay::AudioPlay(float pitch) {
    alGenSources(1, &source);
    alSourcef(source, AL_PITCH, pitch);
    // The clips are already mixed for two loudspeakers.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioPlay::~AudioPlay() {
    alDeleteSources(1, &source);
}

bool AudioPlay::feed(float volume, const AudioClip* next) {
    alSourcef(source, AL_GAIN, volume);
    // Asked first: a source that ran dry would play its heard buffers again if any were left in its queue.
    const bool sounding = query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int heard = query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        reclaim(buffer);
    }
    topUp(next);

    if (query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!sounding) alSourcePlay(source);
    return true;
}

int AudioPlay::query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}
