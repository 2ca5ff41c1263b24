// The last touches that make all clips belong together: even loudness, no clipping, clean ends and seamless loops.
#pragma once

#include "bake/audio/samples.h"

namespace bake::audio {

// The root mean square of the loudest stretch of that many seconds.
float loudestStretch(const Samples& samples, float seconds);
// The same for both channels, with the bass counting less, as it does for the ear.
float loudness(const Stereo& sound, float seconds);

// Applies the gain, and turns it down smoothly around any peak that would clip.
void amplify(Stereo& sound, float gain);

// Cuts the sound to `length`, laying what rings on past the end over its beginning.
void wrapIntoLoop(Stereo& sound, int length);
// Cuts the sound to `length`, fading it out over the last `seconds`.
void endAt(Stereo& sound, int length, float seconds);
// Where it has died away for good.
int audibleLength(const Stereo& sound);

} // namespace bake::audio
