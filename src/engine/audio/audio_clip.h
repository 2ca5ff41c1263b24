// A baked sound on disk. Every clip is an Ogg Vorbis file of stereo at one rate. A tune is decoded as it plays; a
// sound, short and played often, is decoded in full once.
#pragma once

#include <optional>
#include <string>

struct AudioClip {
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    static constexpr const char* fileExtension = ".ogg";

    std::string path;
    // In samples, a sample being one value for each channel.
    int length = 0;
    bool isSound = false;

    // Empty when there is no such file. Throws AssetError when it is damaged.
    static std::optional<AudioClip> open(const std::string& path);

    double seconds() const { return static_cast<double>(length) / sampleRate; }
};
