// Short clips that are played often, each decoded in full once into a buffer on the device that every later play of it
// shares. A clip is decoded on a thread of its own the first time it is asked for, so no frame waits for it; until its
// buffer is made, and for good if its file can no longer be read, the clip is streamed like any other.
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

    // The buffer of the clip's whole decode, or 0 while there is none. The first ask sets its decoding going. The clip
    // must outlive the bank.
    ALuint bufferOf(const AudioClip& clip);
    // Until every clip asked for so far has been decoded or found unreadable.
    void finish();

private:
    void decodeInTurn();

    std::mutex mutex;
    std::condition_variable changed;
    // Zero until decoded.
    std::map<const AudioClip*, ALuint> buffers;
    std::deque<const AudioClip*> waiting;
    bool busy = false;
    bool closing = false;
    std::thread decoder;
};
