// Turns one note of an instrument into samples.
#pragma once

#include "bake/audio/instrument.h"
#include "bake/audio/samples.h"

namespace bake::audio {

struct Tone {
    float pitch = 60; // in semitones; 60 is middle C
    int length = 0;   // in samples
    bool scooped = false;

    auto operator<=>(const Tone&) const = default;
};

// Every layer is brought to the same loudness before its own level applies, so levels mean the same for any wave,
// filter and pitch.
Samples synthesise(const Instrument& instrument, const Tone& tone);

} // namespace bake::audio
