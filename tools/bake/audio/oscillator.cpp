/*
 * Makes a layer's raw wave one sample at a time. The frequency becomes a step, the share of a
 * cycle that passes per sample, and the layer's wave decides which formula turns the phase into a
 * value. Phases and the string's position carry on from block to block, so the frequency may
 * change between calls without a jump in the phase. The layer is held by reference and must
 * outlive its oscillator.
 */
#include "bake/audio/oscillator.h"

#include <algorithm>

namespace bake::audio {

namespace {

constexpr std::size_t stringSamples = 4096;

float wrapped(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

// The jump is rounded over two samples; a bare one would fold its highest overtones back as whistles.
float sawAt(float phase, float step) {
    const auto squared = [](float value) { return value * value; };
    const float bare = 2 * phase - 1;
    // At phase 0 the bare -1 is raised by 1, and just before phase 1 the bare 1 is lowered by 1,
    // so both sides of the jump meet at 0.
    if (phase < step) return bare + squared(1 - phase / step);
    if (phase > 1 - step) return bare - squared(1 - (1 - phase) / step);
    return bare;
}

} // namespace

float sineOf(float turns) {
    constexpr int size = 1 << 14;
    static const Samples table = [] {
        Samples values(size);
        for (int i = 0; i < size; ++i) values[i] = std::sin(2 * pi * i / size);
        return values;
    }();
    // The mask drops whole turns and works because the size is a power of two: 1.25 turns give
    // 20480, which becomes 4096, a quarter of the table.
    return table[static_cast<std::int64_t>(turns * size) & (size - 1)];
}

// The seed depends only on the pitch and the layer, so the same note gets the same seed each time.
Oscillator::Oscillator(const Layer& played, float startHz)
    : layer(played), random(static_cast<std::uint64_t>(startHz * 16 + layer.bandpass + layer.at * 1000)) {
    if (layer.wave == Wave::Pluck) pluck(startHz);
}

void Oscillator::fill(std::span<float> block, float hz, float index) {
    const float step = hz / sampleRate;
    for (float& value : block) {
        value = next(step, index);
        phase = wrapped(phase + step);
    }
}

// The string starts pulled aside at `width` along its length, with a little scrape from the finger.
void Oscillator::pluck(float hz) {
    constexpr float scrape = 0.12F;
    const float period = sampleRate / hz;
    string.resize(stringSamples);
    // The two levels cancel out over a period: at width 0.25, a quarter of it lies at 0.75 and the
    // rest at -0.25.
    for (std::size_t i = 0; i < stringSamples; ++i)
        string[i] =
            (wrapped(i / period) < layer.width ? 1 - layer.width : -layer.width) + random.range(-scrape, scrape);
}

float Oscillator::next(float step, float index) {
    switch (layer.wave) {
    case Wave::Sine:
        modulatorPhase = wrapped(modulatorPhase + step * layer.fm);
        return sineOf(phase + index / (2 * pi) * sineOf(modulatorPhase));
    case Wave::Triangle: return 4 * std::abs(wrapped(phase + 0.75F) - 0.5F) - 1;
    case Wave::Saw: return sawAt(phase, step);
    // Two saws shifted by `width` leave only two levels, and both jumps stay rounded. At width
    // 0.25 these are -0.5 and 1.5.
    case Wave::Square: return sawAt(phase, step) - sawAt(wrapped(phase + layer.width), step);
    case Wave::Pluck: return nextOfString(step);
    case Wave::Noise: return random.range(-1.0F, 1.0F);
    // The chance per sample is the step, so `hz` is the average number of clicks per second.
    case Wave::Crackle: return random.range(0.0F, 1.0F) < step ? random.range(-1.0F, 1.0F) : 0;
    }
    return 0;
}

float Oscillator::nextOfString(float step) {
    // The furthest read below goes back `whole` + 2 samples. The cap of 4092 keeps that at 4094,
    // inside the buffer.
    const float period = std::min(1 / step, stringSamples - 4.0F);
    const auto whole = static_cast<std::size_t>(period);
    const auto ago = [&](std::size_t samples) {
        // The subtraction may wrap below zero early on, and the remainder is still right because
        // the buffer's size is a power of two.
        const float near = string[(stringAt - samples) % stringSamples];
        return near + (string[(stringAt - samples - 1) % stringSamples] - near) * (period - whole);
    };
    // Smoothing with both neighbours dulls the string without putting it out of tune.
    const float side = std::min(layer.damping, 1.0F) / 4;
    const float value = ago(whole) * (1 - 2 * side) + (ago(whole - 1) + ago(whole + 1)) * side;
    return string[stringAt++ % stringSamples] = value;
}

} // namespace bake::audio
