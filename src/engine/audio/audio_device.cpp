/*
 * Opens either the system's sound device or a loopback one, and hands it over only when both the
 * device and its context could be made. A loopback device renders into a buffer when mixFrame
 * asks; for a real device that buffer stays empty, which is also how mixFrame tells the two apart.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/muted_terminal.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <cstdlib>

namespace {

constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     AudioClip::sampleRate,
                                     0};

// The game uses no effects, and room for them would cost most of a megabyte.
constexpr ALCint deviceFormat[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

// ALSOFT_LOGLEVEL is how somebody asks to hear from the drivers.
ALCdevice* openDefaultDevice() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    // Named, so that it lives until the open call has returned.
    const MutedTerminal muted;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(AudioOutput output) {
    const bool loopback = output == AudioOutput::Loopback;
    if (ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openDefaultDevice()) {
        if (ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : deviceFormat))
            return std::make_unique<AudioDevice>(device, context, loopback);
        // Without a context nothing would own the device, so it is closed here.
        alcCloseDevice(device);
    }
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* opened, ALCcontext* made, bool loopback)
    : device(opened), context(made), mixed(loopback ? samplesPerFrame * AudioClip::channels : 0) {
    alcMakeContextCurrent(context);
}

AudioDevice::~AudioDevice() {
    // In this order: a context is released before it is destroyed, and a device cannot be closed
    // while it still has one.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::mixFrame() {
    if (!mixed.empty()) alcRenderSamplesSOFT(device, mixed.data(), samplesPerFrame);
}
