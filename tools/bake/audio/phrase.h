// A run of written notes, such as `c5 e5:2 . | x..x`, read into what sounds when. Time is counted in steps.
#pragma once

#include "bake/audio/statement.h"

namespace bake::audio {

struct WrittenNote {
    // Pitches joined by "+", a part of the current chord, or "x" for a hit.
    std::string name;
    float start = 0;
    float length = 1;
    float strength = 1;
    bool scooped = false;
    const Statement* origin = nullptr;
};

// The statements of each named pattern, in order.
using Patterns = std::map<std::string, std::vector<Statement>, std::less<>>;

class Phrase {
public:
    // With `barSteps` above 0, bar lines and the ends of lines must fall on whole bars.
    explicit Phrase(float barSteps = 0, const Patterns* named = nullptr) : stepsPerBar(barSteps), patterns(named) {}

    // The statement must outlive the phrase.
    void append(const Statement& line, int depth = 0);

    std::vector<WrittenNote> notes;
    float length = 0;

private:
    void appendPattern(std::string_view token, const Statement& line, int depth);
    void appendHits(std::string_view token, const Statement& line);
    void appendNote(std::string_view token, const Statement& line);
    void checkBarLine(const Statement& line) const;

    float stepsPerBar;
    const Patterns* patterns;
};

// The pitches of a note that doesn't depend on a chord.
std::vector<int> plainPitches(const WrittenNote& note);

} // namespace bake::audio
