// The desk that notes are laid on. Each goes to the two loudspeakers, and some of it to a shared echo and a room.
#pragma once

#include "bake/audio/samples.h"

namespace bake::audio {

struct Placement {
    float gain = 1;
    float pan = 0; // -1 is left and 1 is right
    float room = 0;
    float echo = 0;
};

class Mix {
public:
    void add(const Samples& note, double atSeconds, const Placement& placement);
    // The whole, with all that rings on after the last note. The room takes `roomSeconds` to fall silent.
    Stereo finish(float roomSeconds, float echoSeconds) &&;

private:
    void lengthen(std::size_t samples);
    void addEcho(float seconds);
    void addRoom(float seconds);

    Stereo out;
    Samples toRoom;
    Samples toEcho;
};

} // namespace bake::audio
