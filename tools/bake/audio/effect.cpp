/*
 * Renders an effect by adding the notes of each line to one mix, then finishing it with the room's
 * echo and bringing it to a common loudness. The head's settings apply to the whole sound, the
 * lines' to their own notes.
 */
#include "bake/audio/effect.h"

#include "bake/audio/mastering.h"
#include "bake/audio/mix.h"
#include "bake/audio/phrase.h"
#include "bake/audio/synthesiser.h"

namespace bake::audio {

namespace {

constexpr float effectDecibels = -18;
// About as long as the ear takes to judge how loud something is.
constexpr float loudnessWindow = 0.12F;
constexpr float closingFade = 0.01F;

void addLine(Mix& mix, Statement& line, const Instruments& instruments, float room) {
    const float at = line.take("at", 0);
    if (at < 0) line.fail("\"at\" can't be negative");
    const float step = line.takePositive("step", 0.1F);
    const float gain = fromDecibels(line.takeLevel());
    const float pan = line.take("pan", 0);
    const std::optional<Layer> layer = takeLayer(line);
    // A line either describes a layer itself, which becomes an instrument of its own, or names one
    // from the list by its first word.
    const Instrument instrument = layer ? Instrument{*layer} : findInstrument(instruments, line.word(0), line);
    line.finish(1);

    // A line without notes sounds once.
    if (line.notes.empty()) line.notes = {"x"};
    Phrase phrase;
    phrase.append(line);
    for (const WrittenNote& note : phrase.notes)
        for (const int pitch : plainPitches(note)) {
            const Tone tone{static_cast<float>(pitch), samplesIn(note.length * step), note.scooped};
            mix.add(synthesise(instrument, tone), at + note.start * step, {gain * note.strength, pan, room});
        }
}

} // namespace

Stereo renderEffect(Block block, const Instruments& instruments) {
    Statement& head = block.head;
    const float level = head.takeLevel();
    const float room = head.take("room", 0.12F);
    const float roomSeconds = head.takePositive("roomtime", 0.7F);
    const int loopLength = head.answerFor([&] { return samplesIn(head.take("loop", 0)); });
    head.finish(2);

    Mix mix;
    for (Statement& line : block.body) line.answerFor([&] { addLine(mix, line, instruments, room); });
    Stereo sound = head.answerFor([&] { return std::move(mix).finish(roomSeconds, 0); });
    // Comes before the measuring, since folding the tail into the loop changes its loudness.
    if (loopLength > 0) wrapIntoLoop(sound, loopLength);

    const float measured = loudness(sound, loudnessWindow);
    // Silence would make the next line divide by zero.
    if (measured == 0) head.fail("this sound is silent");
    amplify(sound, fromDecibels(effectDecibels + level) / measured);
    // Only a sound that doesn't loop is trimmed; a loop must keep its exact length.
    if (loopLength <= 0) endAt(sound, audibleLength(sound), closingFade);
    return sound;
}

} // namespace bake::audio
