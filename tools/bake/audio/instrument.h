// An instrument is a few layers sounding together; a layer is one wave with its envelope and filters. The options are
// explained in content/audio/README.md.
#pragma once

#include "bake/audio/statement.h"

#include <optional>

namespace bake::audio {

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

struct Layer {
    Wave wave = Wave::Sine;
    float level = 0, at = 0;
    float hz = 0, ratio = 1, bend = 0, bendTime = 0.05F, slide = 0, vibrato = 0, vibratoRate = 5.5F;
    float attack = 0.002F, decay = 0, sustain = 0, release = 0, tremolo = 0, tremoloRate = 5;
    float fm = 1, index = 0, indexDecay = 0, width = 0.5F, damping = 0.5F, drive = 0;
    float lowpass = 0, bandpass = 0, highpass = 0, q = 0.7F, sweep = 0, sweepTime = 0.1F;

    // It dies away by itself, however long its note is.
    bool ringsOut() const { return decay > 0 && sustain == 0 && release == 0; }
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

// Takes a layer's options from the statement. Empty when its first word is not a wave.
std::optional<Layer> takeLayer(Statement& statement);
Instruments readInstruments(std::vector<Block> blocks);
Instruments readInstrumentsBelow(const std::filesystem::path& folder);
const Instrument& findInstrument(const Instruments& instruments, const std::string& name, const Statement& asker);

} // namespace bake::audio
