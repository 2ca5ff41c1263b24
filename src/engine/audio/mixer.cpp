/*
 * Looks clips up by name, opens the device on first need and chooses how a clip is played. Clips
 * are cached in a map whose entries stay put, so sources and the bank can hold pointers to them.
 * advance first moves each source on, then has the device mix, so a frame's sound includes what
 * was fed in that frame.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/decoded_play.h"
#include "engine/audio/sound_bank.h"
#include "engine/platform/log.h"

#include <utility>

Mixer::Mixer(std::string assetFolder, AudioOutput output)
    : folder(std::move(assetFolder) + "/audio/"), toOpen(output) {}

Mixer::~Mixer() = default;

const AudioClip* Mixer::findClip(const std::string& name) {
    auto found = clips.find(name);
    // A missing file is remembered too, as an empty entry, so the disk is asked once per name.
    if (found == clips.end())
        found = clips.emplace(name, AudioClip::open(folder + name + AudioClip::fileExtension)).first;
    return found->second ? &*found->second : nullptr;
}

const AudioClip* Mixer::findSound(const std::string& name) {
    const AudioClip* clip = findClip(name);
    if (!clip || clip->isSound) return clip;
    clips.at(name)->isSound = true;
    if (bank) bank->add(*clip);
    return clip;
}

void Mixer::finishDecoding() {
    if (hasDevice()) bank->finish();
}

void Mixer::advance() {
    for (AudioSource* source : sources) source->advance();
    if (hasDevice()) device->mixFrame();
}

bool Mixer::hasDevice() {
    if (toOpen != AudioOutput::None) {
        // The exchange leaves None behind, so a failed open is not tried again.
        device = AudioDevice::open(std::exchange(toOpen, AudioOutput::None));
        if (device)
            decodeSounds();
        else
            logLine("There is no sound device, so the game is silent.");
    }
    return device != nullptr;
}

void Mixer::decodeSounds() {
    bank = std::make_unique<SoundBank>();
    // Sounds found before the device was open had no bank to go to.
    for (const auto& [name, clip] : clips)
        if (clip && clip->isSound) bank->add(*clip);
}

std::unique_ptr<AudioPlay> Mixer::play(const AudioClip& clip, float pitch) {
    // A sound whose buffer is not ready yet gives 0 and is streamed.
    if (clip.isSound)
        if (const ALuint decoded = bank->bufferOf(clip)) return std::make_unique<DecodedPlay>(decoded, pitch, *bank);
    return std::make_unique<AudioStream>(clip, pitch, setups);
}

std::span<const float> Mixer::lastFrame() const {
    return device ? device->lastFrame() : std::span<const float>();
}
