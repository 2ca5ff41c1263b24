#include "engine/audio/decoded_play.h"

#include "engine/audio/sound_bank.h"

DecodedPlay::DecodedPlay(ALuint decoded, float pitch, const SoundBank& sounds) : AudioPlay(pitch), bank(sounds) {
    alSourceQueueBuffers(source, 1, &decoded);
}

void DecodedPlay::reclaim(ALuint /*heard*/) {
    --queued;
}

void DecodedPlay::topUp(const AudioClip* next) {
    if (!next || queued == queueLength) return;
    // Only a sound that is decoded already can follow on without a gap.
    ALuint following = bank.bufferOf(*next);
    if (following == 0) return;
    alSourceQueueBuffers(source, 1, &following);
    ++queued;
    ranOn = true;
}
