// Makes a sound effect from its block: bare layers and short phrases on instruments, each at its own time.
#pragma once

#include "bake/audio/instrument.h"
#include "bake/audio/samples.h"

namespace bake::audio {

Stereo renderEffect(Block block, const Instruments& instruments);

} // namespace bake::audio
