/*
 * Reads the names of notes and chords and works out pitches from them. A chord keeps its root and
 * bass as places within an octave, with its other notes as distances from the root; the caller's
 * `low` decides where they sound.
 */
#include "bake/audio/harmony.h"

#include <algorithm>
#include <cctype>

namespace bake::audio {

namespace {

constexpr int octave = 12;
constexpr int minorSeventh = 10;

// The root, third and fifth come first, in that order.
const std::map<std::string_view, std::vector<int>> qualities = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},      {"dim", {0, 3, 6, 9}},
    {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"7sus", {0, 5, 7, 10}}, {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 7, 10, 14}},
};

// Takes a letter, with its sharp or flat, off the front of the name.
int takeLetter(std::string_view& name, const Statement& where) {
    // The position in this text is the number of semitones above c, with spaces for the black
    // keys: "e" is at 4 and "f" at 5.
    constexpr std::string_view keyboard = "c d ef g a b";
    const std::size_t key = name.empty() ? keyboard.npos : keyboard.find(static_cast<char>(std::tolower(name[0])));
    if (key == keyboard.npos) where.fail("no such note \"" + std::string(name) + "\"");
    name.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 for neither. In "bb" the first letter is the note
    // and the second its flat, which makes 10.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

int inOctaveAbove(int low, int pitch) {
    // The remainder of a negative number is negative, hence the second round. For low 55 and pitch
    // 4 it goes from -3 to 9, giving 64.
    return low + ((pitch - low) % octave + octave) % octave;
}

} // namespace

int pitchOf(std::string_view name, const Statement& where) {
    const int letter = takeLetter(name, where);
    // "bb2" is 10 + 12 * 3 = 46.
    return letter + octave * (static_cast<int>(where.number(name)) + 1);
}

Chord::Chord(std::string_view name, const Statement& where) {
    std::string_view bassName = cutAfter(name, '/');
    root = takeLetter(name, where);
    bass = bassName.empty() ? root : takeLetter(bassName, where);
    const auto quality = qualities.find(name);
    if (quality == qualities.end()) where.fail("no such kind of chord \"" + std::string(name) + "\"");
    intervals = quality->second;
}

// `number` must be at least 1, as `step` is an index. For C7 and low 48, 7 gives 58 and 10 gives
// 64, the third an octave up.
int Chord::degree(int number, int low) const {
    constexpr int scaleSteps = 7;
    const int step = (number - 1) % scaleSteps;
    // A chord of three notes has the octave here instead.
    const int seventh = intervals.size() > 3 ? intervals[3] : octave;
    const int scale[scaleSteps] = {0, 2, intervals[1], 5, intervals[2], 9, seventh};
    return inOctaveAbove(low, step == 0 ? bass : root) + scale[step] + (number - 1) / scaleSteps * octave;
}

std::vector<int> Chord::voicing(int low) const {
    // The fourth note of "6", "m6" and "dim" is only 9 semitones up, so these keep their root. C7
    // above 55 drops it and gives 55, 58, 64.
    const bool hasSeventh = intervals.size() > 3 && intervals[3] >= minorSeventh;
    std::vector<int> pitches;
    for (const int interval : intervals)
        if (interval > 0 || !hasSeventh) pitches.push_back(inOctaveAbove(low, root + interval));
    std::sort(pitches.begin(), pitches.end());
    return pitches;
}

} // namespace bake::audio
