// Plays a written tune into its two clips.
#pragma once

#include "bake/audio/samples.h"
#include "bake/audio/tune.h"

namespace bake::audio {

struct Recording {
    Stereo intro; // empty when the tune has none
    Stereo loop;
};

// The tune must have a loop.
Recording perform(const Tune& tune);

} // namespace bake::audio
