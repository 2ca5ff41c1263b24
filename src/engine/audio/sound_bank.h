// Short clips that are played often, each decoded in full once into a buffer on the device that every play of it
// shares, companded to half the size where the device takes that. They are decoded on a thread of their own, in the
// order they were added, so no frame waits for them; until a clip's buffer is made, and for good if its file can no
// longer be read, the clip is streamed like any other.
#pragma once

#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

class SoundBank {
public:
    // On the device that is current, which must outlive the bank.
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The clip must outlive the bank.
    void add(const AudioClip& clip);
    // The buffer of the clip's whole decode, or 0 while there is none.
    ALuint bufferOf(const AudioClip& clip) const;
    // Until every clip added so far has been decoded or found unreadable.
    void finish();

private:
    void decodeInTurn();

    const ALenum muLaw;
    mutable std::mutex mutex;
    std::condition_variable changed;
    // Zero until decoded.
    std::map<const AudioClip*, ALuint> buffers;
    std::deque<const AudioClip*> waiting;
    bool busy = false;
    bool closing = false;
    std::thread decoder;
};
