// The names of pitches and chords. A pitch is a number of semitones, with middle C ("c4") at 60.
#pragma once

#include "bake/audio/statement.h"

namespace bake::audio {

// Such as "c4", "f#5" or "bb2".
int pitchOf(std::string_view name, const Statement& where);

class Chord {
public:
    // Such as "C", "F#m7" or "G/B".
    Chord(std::string_view name, const Statement& where);

    // A step of the chord's scale, counted from its root in the octave above `low`. 1 and 8 are the bass note.
    int degree(int number, int low) const;
    // Its notes, gathered in the octave above `low`, so that one chord leads smoothly into the next. A chord with a
    // seventh leaves its root to the bass.
    std::vector<int> voicing(int low) const;

private:
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;
};

} // namespace bake::audio
