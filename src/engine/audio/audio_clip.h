// A baked sound on disk. Every clip is a plain WAV file of 16-bit stereo at one rate; only its length is kept in
// memory, and its samples are read as it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct AudioClip {
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    static constexpr int bytesPerSample = channels * sizeof(std::int16_t);
    static constexpr int headerBytes = 44;

    std::string path;
    // In samples, a sample being one value for each channel.
    int length = 0;

    // Empty when there is no such file. Throws AssetError when it is damaged.
    static std::optional<AudioClip> open(const std::string& path);
    // The bytes of a clip's file, from left and right values in turn.
    static std::string encode(std::span<const std::int16_t> values);

    double seconds() const { return static_cast<double>(length) / sampleRate; }
};
