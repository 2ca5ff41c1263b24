#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"

#include <utility>

Mixer::Mixer(std::string assetFolder, AudioOutput output)
    : folder(std::move(assetFolder) + "/audio/"), toOpen(output) {}

Mixer::~Mixer() = default;

const AudioClip* Mixer::findClip(const std::string& name) {
    auto found = clips.find(name);
    if (found == clips.end())
        found = clips.emplace(name, AudioClip::open(folder + name + AudioClip::fileExtension)).first;
    return found->second ? &*found->second : nullptr;
}

void Mixer::advance() {
    for (AudioSource* source : sources) source->advance();
    if (hasDevice()) device->mixFrame();
}

bool Mixer::hasDevice() {
    if (toOpen != AudioOutput::None) {
        device = AudioDevice::open(std::exchange(toOpen, AudioOutput::None));
        if (!device) logLine("There is no sound device, so the game is silent.");
    }
    return device != nullptr;
}

std::span<const float> Mixer::lastFrame() const {
    return device ? device->lastFrame() : std::span<const float>();
}
