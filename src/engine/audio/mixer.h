// The game's way to the loudspeakers. It finds the clips and moves every playing source on by one frame at a time.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_playback.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

class AudioDevice;
class AudioPlay;
class AudioSource;
class SoundBank;

enum class AudioOutput {
    Device,   // the system's sound device, or silence if there is none
    Loopback, // mixed in step with the frames, for tests to listen to
    None,
};

class Mixer {
public:
    Mixer(std::string assetFolder, AudioOutput output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The clip of a name such as "music/3", streamed whenever it plays, or null. Throws AssetError when its file is
    // damaged.
    const AudioClip* findClip(const std::string& name);
    // The same for a short clip played often, such as "sounds/12". Once the device is open it is decoded in full, and
    // from then on every play of it is heard from memory.
    const AudioClip* findSound(const std::string& name);
    // Until every sound found so far is held decoded. Nothing has to wait for that, but a listener may need to know.
    void finishDecoding();

    // Once at the end of every frame.
    void advance();

    // With the loopback output, what the last frame sounded like: left and right values in turn.
    std::span<const float> lastFrame() const;

private:
    friend class AudioSource;

    // Opens the device when first asked. That is slow, and the first picture need not wait for it.
    bool hasDevice();
    void decodeSounds();
    // A play of the clip on the device, which must be open.
    std::unique_ptr<AudioPlay> play(const AudioClip& clip, float pitch);

    std::string folder;
    AudioOutput toOpen;
    std::map<std::string, std::optional<AudioClip>> clips;
    VorbisSetups setups;
    std::unique_ptr<AudioDevice> device;
    // Made with the device, and gone before it.
    std::unique_ptr<SoundBank> bank;
    std::vector<AudioSource*> sources;
};
