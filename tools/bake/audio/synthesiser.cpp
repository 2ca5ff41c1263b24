/*
 * Renders each layer of an instrument as a voice of its own, then scales it by its measured
 * loudness and adds it to the sum. A voice works in blocks of 32 samples: the oscillator fills a
 * block at one frequency, drive and the filters shape it, and a gain ramp finishes it. Filters and
 * gain carry their state from block to block, so the blocks must be rendered in order of time.
 */
#include "bake/audio/synthesiser.h"

#include "bake/audio/mastering.h"
#include "bake/audio/oscillator.h"

#include <algorithm>

namespace bake::audio {

namespace {

// Envelopes, slides and sweeps are worked out once for this many samples.
constexpr int blockSamples = 32;
constexpr float shortestRelease = 0.01F;
constexpr float loudnessWindow = 0.05F;

// From 1 down to a thousandth over `duration`.
float diedAway(float time, float duration) {
    // e^-6.9 is about 0.001. With no duration nothing dies away, whereas settled() is then at rest
    // at once.
    constexpr float lnThousand = 6.9F;
    return duration > 0 ? std::exp(-lnThousand * time / duration) : 1;
}

// From 1 down to a third over `duration`.
float settled(float time, float duration) {
    return duration > 0 ? std::exp(-time / duration) : 0;
}

// A smooth step from 0 to 1: a quarter of the way gives 0.0625 * 2.5, about 0.16. Times before 0
// give 0, which is how gainAt() holds the release back until the note ends.
float risen(float time, float duration) {
    if (time >= duration) return 1;
    const float share = std::max(time / duration, 0.0F);
    return share * share * (3 - 2 * share);
}

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // The cap keeps the tangent clear of its pole at half the sample rate, and the floor under q
    // keeps k finite. The filter's memory is left alone, so it can be retuned between blocks.
    void tune(float hz, float q) {
        g = std::tan(pi * std::min(hz / sampleRate, 0.45F));
        k = 1 / std::max(q, 0.1F);
        a = 1 / (1 + g * (g + k));
    }

    Bands operator()(float value) {
        const float band = a * (first + g * (value - second));
        const float low = second + g * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return {low, band, value - k * band - low};
    }

private:
    float g = 0, k = 0, a = 0, first = 0, second = 0;
};

class LayerVoice {
public:
    // Members are set in the order of their declaration and baseHz() reads layer and tone, so both
    // must stay declared before the oscillator. The layer is only referred to and must outlive the
    // voice.
    LayerVoice(const Layer& played, const Tone& note)
        : layer(played), tone(note), release(std::max(layer.release, shortestRelease)),
          held(layer.ringsOut() ? layer.attack + layer.decay : tone.length / sampleRate), oscillator(layer, baseHz()) {}

    Samples render() {
        // Always ends on a whole block: 100 samples take 100 / 32 + 1 = 4 blocks, or 128 samples.
        const int blocks = samplesIn(held + release) / blockSamples + 1;
        Samples out(blocks * blockSamples);
        for (int block = 0; block < blocks; ++block)
            renderBlock(std::span(out).subspan(block * blockSamples, blockSamples), block * blockSamples / sampleRate);
        return out;
    }

private:
    float baseHz() const { return layer.hz > 0 ? layer.hz : 440 * std::exp2((tone.pitch - 69) / 12) * layer.ratio; }

    float hzAt(float time) const {
        constexpr float vibratoOnset = 0.35F;
        constexpr float scoopDepth = 1.5F;
        constexpr float scoopTime = 0.035F;
        float semitones = layer.bend * settled(time, layer.bendTime) + layer.slide * time;
        semitones += layer.vibrato * risen(time, vibratoOnset) * sineOf(layer.vibratoRate * time);
        if (tone.scooped) semitones -= scoopDepth * settled(time, scoopTime);
        return std::min(baseHz() * std::exp2(semitones / 12), sampleRate * 0.45F);
    }

    float gainAt(float time) const {
        // Sustain is the floor of the decay: at 0 the body dies away, at 1 it never falls.
        const float body = std::lerp(diedAway(std::max(time - layer.attack, 0.0F), layer.decay), 1.0F, layer.sustain);
        const float wobble = 1 - layer.tremolo * (1 + sineOf(layer.tremoloRate * time)) / 2;
        return risen(time, layer.attack) * body * wobble * (1 - risen(time - held, release));
    }

    void renderBlock(std::span<float> block, float time) {
        oscillator.fill(block, hzAt(time), layer.index * diedAway(time, layer.indexDecay));
        if (layer.drive > 0)
            for (float& value : block) value = std::tanh(value * layer.drive);

        const float sweep = std::exp2(layer.sweep * settled(time, layer.sweepTime));
        filter(block, lowpass, layer.lowpass * sweep, &Filter::Bands::low);
        filter(block, bandpass, layer.bandpass * sweep, &Filter::Bands::band);
        filter(block, highpass, layer.highpass * sweep, &Filter::Bands::high);

        // The gain starts at 0 and glides to its value at the block's end, so even a layer without
        // attack fades in over 32 samples.
        const float step = (gainAt(time + blockSamples / sampleRate) - gain) / blockSamples;
        for (float& value : block) value = offsetCut(value) * (gain += step);
    }

    void filter(std::span<float> block, Filter& state, float hz, float Filter::Bands::*kept) const {
        // Zero switches a filter off, and no sweep can change that, as it only multiplies.
        if (hz == 0) return;
        state.tune(hz, layer.q);
        for (float& value : block) value = state(value).*kept;
    }

    const Layer& layer;
    Tone tone;
    float release;
    float held;
    Oscillator oscillator;
    Filter lowpass, bandpass, highpass;
    LowCut offsetCut{15};
    float gain = 0;
};

} // namespace

Samples synthesise(const Instrument& instrument, const Tone& tone) {
    Samples sum;
    for (const Layer& layer : instrument) {
        const Samples voice = LayerVoice(layer, tone).render();
        const float loudness = loudestStretch(voice, loudnessWindow);
        // A silent layer would divide by zero below.
        if (loudness == 0) continue;

        const float gain = fromDecibels(layer.level) / loudness;
        const std::size_t start = samplesIn(layer.at);
        sum.resize(std::max(sum.size(), start + voice.size()));
        for (std::size_t i = 0; i < voice.size(); ++i) sum[start + i] += voice[i] * gain;
    }
    return sum;
}

} // namespace bake::audio
