// An open OpenAL device and its context, which is the current one for as long as this lives.
#pragma once

#include "engine/audio/mixer.h"

#include <AL/alc.h>

class AudioDevice {
public:
    // Null when there is nothing to play on.
    static std::unique_ptr<AudioDevice> open(AudioOutput output);

    AudioDevice(ALCdevice* opened, ALCcontext* made, bool loopback);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Mixes one frame's worth on the loopback device. A real device mixes by itself.
    void mixFrame();
    std::span<const float> lastFrame() const { return mixed; }

private:
    ALCdevice* device;
    ALCcontext* context;
    std::vector<float> mixed;
};
