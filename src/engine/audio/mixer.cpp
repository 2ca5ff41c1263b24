#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

Mixer::Mixer(std::string assetFolder, AudioOutput output)
    : folder(std::move(assetFolder) + "/audio/"), device(AudioDevice::open(output)) {}

Mixer::~Mixer() = default;

const AudioClip* Mixer::findClip(const std::string& name) {
    auto found = clips.find(name);
    if (found == clips.end()) found = clips.emplace(name, AudioClip::open(folder + name + ".wav")).first;
    return found->second ? &*found->second : nullptr;
}

void Mixer::advance() {
    for (AudioSource* source : sources) source->advance();
    if (device) device->mixFrame();
}

std::span<const float> Mixer::lastFrame() const {
    return device ? device->lastFrame() : std::span<const float>();
}
