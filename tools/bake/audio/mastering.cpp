/*
 * Measures finished sound and shapes it in place: its loudness, its gain and the way it ends. Both
 * channels share one gain curve, so holding down a peak on one side doesn't shift the sound
 * sideways. Both must be equally long, since the length of the first is used to index the second.
 */
#include "bake/audio/mastering.h"

#include <algorithm>

namespace bake::audio {

namespace {

// Compression adds a little to the peaks, and they must still stay clear of clipping.
constexpr float ceiling = 0.86F;

float peakAt(const Stereo& sound, std::size_t at) {
    return std::max(std::abs(sound[0][at]), std::abs(sound[1][at]));
}

// Lets the gain climb back only slowly after each dip. It goes on round the end, so that a loop's two ends agree.
template <class Iterator>
void easeDips(Iterator begin, Iterator end, float seconds) {
    // Over `seconds` the gain can grow by a factor of about e, or 8.7 dB.
    const float recovery = 1 + 1 / (seconds * sampleRate);
    float gain = *begin;
    for (Iterator at = begin; at != end; ++at) *at = gain = std::min(*at, gain * recovery);
    // The second round starts with the gain reached at the end, and stops once it no longer lowers
    // anything.
    for (Iterator at = begin; at != end && gain < *at; ++at) *at = gain = std::min(*at, gain * recovery);
}

} // namespace

float loudestStretch(const Samples& samples, float seconds) {
    const std::size_t window = samplesIn(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // A square leaves the sum once it is `window` samples old, so each step costs the same
        // however long the stretch is.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

float loudness(const Stereo& sound, float seconds) {
    LowCut ear(150);
    Samples heard(sound[0].size());
    for (std::size_t i = 0; i < heard.size(); ++i) heard[i] = ear((sound[0][i] + sound[1][i]) / 2);
    return loudestStretch(heard, seconds);
}

void amplify(Stereo& sound, float gain) {
    constexpr float attack = 0.004F;
    constexpr float release = 0.06F;

    Samples gains(sound[0].size(), gain);
    for (std::size_t i = 0; i < gains.size(); ++i)
        if (peakAt(sound, i) * gain > ceiling) gains[i] = ceiling / peakAt(sound, i);
    easeDips(gains.begin(), gains.end(), release);
    // Run backwards, the same easing makes the gain fall before a peak arrives. Both passes only
    // lower gains, so the ceiling still holds after them.
    easeDips(gains.rbegin(), gains.rend(), attack);
    for (Samples& channel : sound)
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
}

void wrapIntoLoop(Stereo& sound, int length) {
    for (Samples& channel : sound) {
        // A tail longer than the loop goes round several times: with a length of 100, sample 250
        // is added to sample 50. The length must be above 0.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void endAt(Stereo& sound, int length, float seconds) {
    const int fade = std::min(samplesIn(seconds), length);
    for (Samples& channel : sound) {
        channel.resize(length);
        // Counts back from the end, so the very last sample becomes 0.
        for (int i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

int audibleLength(const Stereo& sound) {
    constexpr float inaudible = 0.001F;
    int length = static_cast<int>(sound[0].size());
    while (length > 1 && peakAt(sound, length - 1) < inaudible) --length;
    return length;
}

} // namespace bake::audio
