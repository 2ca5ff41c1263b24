// Sound while it is being made: plain lists of values between -1 and 1, at the clips' rate.
#pragma once

#include "engine/audio/audio_clip.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace bake::audio {

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

inline constexpr float sampleRate = AudioClip::sampleRate;
inline constexpr float pi = std::numbers::pi_v<float>;

// Throws std::invalid_argument for a time that no clip can have. A slip in a source must not fill the memory.
inline int samplesIn(double seconds) {
    constexpr double longest = 600;
    if (seconds < 0 || seconds > longest) throw std::invalid_argument("times go from 0 to ten minutes");
    return static_cast<int>(std::lround(seconds * sampleRate));
}

inline float fromDecibels(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

// Takes out what lies below a frequency, gently.
class LowCut {
public:
    explicit LowCut(float hz) : share(2 * pi * hz / sampleRate) {}
    float operator()(float value) {
        low += share * (value - low);
        return value - low;
    }

private:
    double share;
    double low = 0;
};

} // namespace bake::audio
