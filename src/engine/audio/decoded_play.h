// One play of a sound that the bank holds decoded. The source reads the sound's one buffer on the device, which every
// play of it shares, so a play decodes nothing and copies nothing.
#pragma once

#include "engine/audio/audio_play.h"

class SoundBank;

class DecodedPlay : public AudioPlay {
public:
    // The bank must outlive the play.
    DecodedPlay(ALuint decoded, float pitch, const SoundBank& bank);

private:
    // The sound that is playing and the one that follows it, which is queued as soon as there is room.
    static constexpr int queueLength = 2;

    void reclaim(ALuint heard) override;
    void topUp(const AudioClip* next) override;

    const SoundBank& bank;
    int queued = 1;
};
