// The raw waves that layers are made of.
#pragma once

#include "bake/audio/instrument.h"
#include "bake/audio/samples.h"
#include "engine/platform/random.h"

#include <span>

namespace bake::audio {

// The sine of an angle given in whole turns.
float sineOf(float turns);

class Oscillator {
public:
    Oscillator(const Layer& played, float startHz);

    // The next samples, at that frequency and depth of modulation.
    void fill(std::span<float> block, float hz, float index);

private:
    void pluck(float hz);
    float next(float step, float index);
    float nextOfString(float step);

    const Layer& layer;
    Random random;
    float phase = 0;
    float modulatorPhase = 0;
    // A plucked string is a pulse going round a delay line and losing its edge on each trip.
    Samples string;
    std::size_t stringAt = 0;
};

} // namespace bake::audio
