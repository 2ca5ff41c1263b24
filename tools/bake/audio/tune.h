// A tune as it is written: parts, patterns and sections, and the order of the sections in its intro and its loop.
#pragma once

#include "bake/audio/harmony.h"
#include "bake/audio/instrument.h"
#include "bake/audio/phrase.h"

namespace bake::audio {

// An instrument and the way it is played. A section can change any of this for its own length.
struct Part {
    const Instrument* instrument = nullptr;
    float level = 0, pan = 0, room = 0.2F, echo = 0;
    float steps = 2, shift = 0, gate = 0.92F, strum = 0;
    int low = 55;
};

struct Section {
    struct Line {
        Part part;
        std::vector<Statement> statements;
    };
    struct Change {
        float beat;
        Chord chord;
    };

    int bars = 0;
    std::vector<Change> chords;
    std::map<std::string, Line> lines;

    const Chord& chordAt(float beat) const;
};

struct Tune {
    Tune(std::vector<Block> blocks, const Instruments& instruments);

    float tempo = 120, beats = 4, swing = 0.5F, swingSteps = 2, roomSeconds = 1.5F, echoBeats = 0.75F, level = 0;
    std::map<std::string, Part> parts;
    Patterns patterns;
    std::map<std::string, Section> sections;
    // Their words are "intro" or "loop" and a track number, and their notes are the names of sections.
    std::optional<Statement> intro;
    std::optional<Statement> loop;

    // When a beat falls, with the swing.
    double secondsAt(double beat) const;

private:
    void readSettings(Statement& head);
    void readSection(Block& block);
    void readChords(Section& section, const Statement& line) const;
};

} // namespace bake::audio
