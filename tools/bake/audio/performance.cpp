/*
 * Plays a tune's loop and its optional intro through one band, then masters both. For each section
 * in the order, the lines are read into phrases, repeated to fill the section, and turned note by
 * note into pitches, times and placements on a mix. Positions are counted in steps within a
 * phrase, in beats within a section, and become seconds only when a note is laid down. The loop
 * must come first, because the gain measured on it is also used for the intro. The band is kept
 * for both, so the intro reuses notes already rendered for the loop.
 */
#include "bake/audio/performance.h"

#include "bake/audio/mastering.h"
#include "bake/audio/mix.h"
#include "bake/audio/synthesiser.h"
#include "engine/platform/random.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace bake::audio {

namespace {

// Loud, because the player's music level starts at a third of the sound level.
constexpr float musicDecibels = -17;
constexpr float loudnessWindow = 20;
constexpr float introFade = 0.25F;
// No player hits every note alike.
constexpr float strengthWobble = 0.09F;
constexpr float latestSeconds = 0.005F;
constexpr float chordSpread = 0.3F;
// Lengths are rounded to this many samples, so that more notes can share one rendering.
constexpr int lengthGrain = 256;

// The number is cut to a whole one before the check, so 2.7 counts as 2 and 0.5 is refused.
int countedFromOne(std::string_view text, const WrittenNote& note) {
    const int number = static_cast<int>(note.origin->number(text));
    if (number < 1) note.origin->fail("the notes of a chord count from 1");
    return number;
}

// The forms are tried from the most special to the plainest. `*` is the whole voicing, `>` lies a
// semitone below the first degree of the next chord, `*3` is the third note of the voicing, and a
// leading digit is a degree of the chord, with a trailing comma for an octave lower. Anything else
// doesn't depend on the chord.
std::vector<int> pitchesOf(const WrittenNote& note, const Chord& chord, const Chord& nextChord, int low) {
    constexpr int octave = 12;
    std::string_view name = note.name;
    if (name == "*") return chord.voicing(low);
    if (name == ">") return {nextChord.degree(1, low) - 1};
    if (name.starts_with('*')) {
        const std::vector<int> voicing = chord.voicing(low);
        // Counting past the voicing goes on an octave higher: with three notes, `*5` divides 4 by
        // 3 and gives the second note plus 12.
        const auto [octaves, index] =
            std::div(countedFromOne(name.substr(1), note) - 1, static_cast<int>(voicing.size()));
        return {voicing[index] + octaves * octave};
    }
    if (std::isdigit(name[0]) == 0) return plainPitches(note);

    const bool below = name.ends_with(',');
    if (below) name.remove_suffix(1);
    return {chord.degree(countedFromOne(name, note), low) - (below ? octave : 0)};
}

// Holds what outlasts a single clip: the random sequence and the finished renderings. The random
// numbers start from a fixed seed and are drawn in playing order, so changing that order changes
// the small variations of later notes. The tune must outlive the band.
class Band {
public:
    explicit Band(const Tune& played) : tune(played) {}

    // The sound rings on past `length`, which is where the last bar ends.
    Stereo play(const Statement& order, int& length) {
        Mix mix;
        float beat = 0;
        for (std::size_t i = 0; i < order.notes.size(); ++i) {
            const Section& section = sectionAt(order, i);
            // After the last section comes the first again, so a note at the very end can lead
            // into the chord that the loop returns to.
            const Passage passage{section, sectionAt(order, (i + 1) % order.notes.size()), beat, mix};
            for (const auto& [name, line] : section.lines) playLine(passage, line);
            beat += section.bars * tune.beats;
        }
        if (beat == 0) order.fail("this names no sections");
        length = samplesIn(tune.secondsAt(beat));
        if (length == 0) order.fail("this takes no time");
        return std::move(mix).finish(tune.roomSeconds, tune.echoBeats * 60 / tune.tempo);
    }

private:
    // What the notes of one section need to know about their surroundings. It only borrows, and is
    // gone when the section has been played.
    struct Passage {
        const Section& section;
        const Section& following;
        float firstBeat;
        Mix& mix;
    };

    const Section& sectionAt(const Statement& order, std::size_t index) const {
        const auto found = tune.sections.find(order.notes[index]);
        if (found == tune.sections.end()) order.fail("no such section \"" + order.notes[index] + "\"");
        return found->second;
    }

    // A phrase shorter than its section is repeated.
    void playLine(const Passage& passage, const Section::Line& line) {
        const float stepsPerBar = line.part.steps * tune.beats;
        Phrase phrase(stepsPerBar, &tune.patterns);
        for (const Statement& statement : line.statements) phrase.append(statement);
        // Each appended line has been checked to end on a whole bar, so this only clears away
        // rounding errors. A phrase without any length gives 0, which would otherwise be a
        // division by zero below.
        const int bars = static_cast<int>(std::lround(phrase.length / stepsPerBar));
        if (bars == 0) return;
        if (passage.section.bars % bars != 0)
            line.statements.back().fail(std::to_string(bars) + " bars don't fit evenly into this section");

        // A phrase of 2 bars in a section of 8 starts at bars 0, 2, 4 and 6.
        for (int bar = 0; bar < passage.section.bars; bar += bars)
            for (const WrittenNote& note : phrase.notes)
                note.origin->answerFor(
                    [&] { playNote(passage, line.part, note, bar * tune.beats + note.start / line.part.steps); });
    }

    void playNote(const Passage& passage, const Part& part, const WrittenNote& note, float beat) {
        const Section& section = passage.section;
        const float endBeat = beat + note.length / part.steps;
        // Positions here are relative to the section. With 4 bars of 4 beats, a note that ends on
        // beat 16 already looks to the first chord of the following section.
        const Chord& next =
            endBeat < section.bars * tune.beats ? section.chordAt(endBeat) : passage.following.chordAt(0);
        const std::vector<int> pitches = pitchesOf(note, section.chordAt(beat), next, part.low);

        const double start = tune.secondsAt(passage.firstBeat + beat);
        // Both ends are converted separately and then subtracted, so the length follows the tune's
        // own timing at that place. The gate then shortens or stretches the note without moving
        // its start.
        const double held = (tune.secondsAt(passage.firstBeat + endBeat) - start) * part.gate;
        // Always goes up to the next multiple, even from an exact one: 1000 samples become 1024,
        // and 1024 become 1280. The result is therefore never 0.
        const int length = (samplesIn(held) / lengthGrain + 1) * lengthGrain;
        const auto count = static_cast<float>(pitches.size());
        // Dividing by the root keeps a chord about as loud as a single note: four notes each get
        // half the gain.
        const float gain = fromDecibels(part.level) * note.strength / std::sqrt(count);

        for (std::size_t i = 0; i < pitches.size(); ++i) {
            // Spreads a chord evenly around the part's own place: three notes lie at -0.3, 0 and
            // 0.3 from it.
            const Placement placement{gain * (1 + random.range(-strengthWobble, strengthWobble)),
                                      part.pan + chordSpread * (i - (count - 1) / 2), part.room, part.echo};
            const double late = i * part.strum + random.range(0.0F, latestSeconds);
            passage.mix.add(rendered(*part.instrument, {pitches[i] + part.shift, length, note.scooped}), start + late,
                            placement);
        }
    }

    const Samples& rendered(const Instrument& instrument, Tone tone) {
        // When all layers die away by themselves, notes of all lengths share one rendering, kept
        // under length 0. No other rendering can have that key, as playNote asks for at least 256
        // samples.
        if (std::all_of(instrument.begin(), instrument.end(), std::mem_fn(&Layer::ringsOut))) tone.length = 0;
        const auto [entry, isNew] = renderings.try_emplace({&instrument, tone});
        if (isNew) entry->second = synthesise(instrument, tone);
        return entry->second;
    }

    const Tune& tune;
    Random random{1};
    // Keyed by the instrument's address, so instruments must stay where they are while the band
    // plays. Adding to a map doesn't move its entries, so references handed out stay valid.
    std::map<std::pair<const Instrument*, Tone>, Samples> renderings;
};

} // namespace

Recording perform(const Tune& tune) {
    Band band(tune);
    Recording recording;
    int length = 0;

    recording.loop = tune.loop->answerFor([&] { return band.play(*tune.loop, length); });
    // The tail is folded in before measuring and amplifying, so that it counts towards the
    // loudness and the peaks it adds to are held down.
    wrapIntoLoop(recording.loop, length);
    // The window shrinks to the loop's own length, or a short loop would be averaged with silence
    // and come out too loud.
    const float measured = loudness(recording.loop, std::min(loudnessWindow, length / sampleRate));
    if (measured == 0) tune.loop->fail("this tune is silent");
    const float gain = fromDecibels(musicDecibels + tune.level) / measured;
    amplify(recording.loop, gain);

    if (tune.intro) {
        recording.intro = tune.intro->answerFor([&] { return band.play(*tune.intro, length); });
        endAt(recording.intro, length, introFade);
        amplify(recording.intro, gain);
    }
    return recording;
}

} // namespace bake::audio
