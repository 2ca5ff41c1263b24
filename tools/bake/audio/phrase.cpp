/*
 * Reads the tokens of a statement into notes with a start and a length, moving the running length
 * forward as it goes. Named patterns are expanded in place by calling back into the same reading,
 * one level deeper. Each note points to the statement it was written in, which for a pattern is
 * the pattern's own line, so those statements must stay in place while the notes are used.
 */
#include "bake/audio/phrase.h"

#include "bake/audio/harmony.h"

#include <cmath>
#include <fmt/core.h>

namespace bake::audio {

namespace {

constexpr float accented = 1.35F;
constexpr float softened = 0.5F;
constexpr int deepestPattern = 8;
constexpr float mostSteps = 100'000;
constexpr int hitPitch = 60;

} // namespace

// The order of the tests matters: a lone `.` or `x` counts as a hit, while `x:2` contains other
// characters and is read as a note.
void Phrase::append(const Statement& line, int depth) {
    for (const std::string& token : line.notes) {
        if (token == "|")
            checkBarLine(line);
        else if (token.starts_with('@'))
            appendPattern(std::string_view(token).substr(1), line, depth);
        else if (token.find_first_not_of("Xxo.") == std::string::npos)
            appendHits(token, line);
        else
            appendNote(token, line);
    }
    // Patterns come through here for each of their lines, so a huge repeat count is stopped along
    // the way.
    if (length > mostSteps) line.fail("this goes on too long");
    checkBarLine(line);
}

void Phrase::appendPattern(std::string_view token, const Statement& line, int depth) {
    // Also shortens the token: `kick*4` leaves `kick` and gives 4. Without a count it is played
    // once.
    const std::string_view times = cutAfter(token, '*');
    if (!patterns || !patterns->contains(token)) line.fail(fmt::format("no such pattern \"{}\"", token));
    // Nesting is limited, which also ends a pattern that leads back to itself.
    if (depth == deepestPattern) line.fail(fmt::format("the pattern \"{}\" contains itself", token));
    for (int left = times.empty() ? 1 : static_cast<int>(line.number(times)); left > 0; --left)
        for (const Statement& each : patterns->find(token)->second) append(each, depth + 1);
}

void Phrase::appendHits(std::string_view token, const Statement& line) {
    for (const char hit : token) {
        const float strength = hit == 'X' ? accented : hit == 'o' ? softened : 1;
        if (hit != '.') notes.push_back({.name = "x", .start = length, .strength = strength, .origin = &line});
        ++length;
    }
}

// Marks are peeled off from the outside in, so the accent comes after the length: `~c5:2!` is a
// scooped, accented c5 of two steps.
void Phrase::appendNote(std::string_view token, const Statement& line) {
    WrittenNote note{.start = length, .scooped = token.starts_with('~'), .origin = &line};
    if (note.scooped) token.remove_prefix(1);
    if (token.ends_with('!') || token.ends_with('?')) {
        note.strength = token.ends_with('!') ? accented : softened;
        token.remove_suffix(1);
    }
    if (const std::string_view steps = cutAfter(token, ':'); !steps.empty()) note.length = line.number(steps);
    if (token.empty() || note.length <= 0) line.fail("a note needs a name and a length above 0");

    note.name = token;
    length += note.length;
    // A rest such as `.:3` takes up its time but leaves no note.
    if (token != ".") notes.push_back(note);
}

void Phrase::checkBarLine(const Statement& line) const {
    // The remainder is measured to the nearest bar on either side, so with 16 steps a length of
    // 15.995 passes as well as 16.005.
    if (stepsPerBar > 0 && std::abs(std::remainder(length, stepsPerBar)) > 0.01F)
        line.fail(fmt::format("a bar ends after {} of its {} steps", std::fmod(length, stepsPerBar), stepsPerBar));
}

std::vector<int> plainPitches(const WrittenNote& note) {
    if (note.name == "x") return {hitPitch};
    std::vector<int> pitches;
    for (std::string_view rest = note.name; !rest.empty();) {
        std::string_view first = rest;
        rest = cutAfter(first, '+');
        pitches.push_back(pitchOf(first, *note.origin));
    }
    return pitches;
}

} // namespace bake::audio
