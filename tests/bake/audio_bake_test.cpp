/*
 * Writes small tunes and instruments as text, has them performed, and measures which pitches sound
 * in the samples. The fixture holds three instruments, and record puts the same opening before the
 * text of a test. strongestPitch tries out pitches with strengthOf, and both pitch tests rest on
 * it. The last test performs faulty tunes and compares the message of the error.
 */
#include "bake/audio/performance.h"
#include "bake/audio/synthesiser.h"
#include "bake/content_error.h"

#include <gmock/gmock.h>

#include <complex>

namespace {

using namespace bake::audio;

class AudioBake : public testing::Test {
protected:
    Recording record(const std::string& text) const {
        const std::string opening = "tune tempo=120\npart lead tone room=0 steps=1 low=c4\n";
        return perform(Tune(parseBlocks("song", opening + text), instruments));
    }

    const Instruments instruments = readInstruments(parseBlocks("band", R"(
instrument tone
  sine release=0.01
instrument string
  pluck decay=2
instrument reed
  square lowpass=2000
)"));
};

// How strongly that frequency sounds in a quarter of a second.
double strengthOf(double hz, const Samples& samples, double from) {
    // A wave of the same frequency adds up in step with the turning number, while others cancel
    // out. Taking the absolute value at the end drops the phase, so it doesn't matter where in its
    // cycle the note starts.
    std::complex<double> sum;
    for (int i = samplesIn(from); i < samplesIn(from + 0.25); ++i)
        sum += std::polar(1.0, 2 * pi * hz * i / sampleRate) * static_cast<double>(samples.at(i));
    return std::abs(sum);
}

// In quarters of a semitone, with 60 for middle C.
double strongestPitch(const Samples& samples, double from, int low, int high) {
    // Pairs compare by strength first and by pitch on a tie, so pure silence would give the
    // highest pitch tried.
    std::pair<double, double> best;
    for (int quarter = low * 4; quarter <= high * 4; ++quarter)
        best = std::max(best, {strengthOf(440 * std::exp2((quarter / 4.0 - 69) / 12), samples, from), quarter / 4.0});
    return best.second;
}

TEST_F(AudioBake, InstrumentsAreInTuneHighAndLow) {
    for (const auto& [name, instrument] : instruments)
        for (const int pitch : {45, 69, 88}) {
            // The pitches are 110, 440 and about 1319 Hz. The search goes two semitones to either
            // side in quarter steps, so a note that is nearer to another quarter fails.
            const Samples note = synthesise(instrument, {static_cast<float>(pitch), samplesIn(0.5)});
            EXPECT_EQ(strongestPitch(note, 0, pitch - 2, pitch + 2), pitch) << name;
        }
}

TEST_F(AudioBake, APartFollowsTheChordsAndRepeatsToFillItsSection) {
    // The four steps are repeated under each chord. Under Dm, 1 and 3 are D (62) and F (65); under
    // F/A both are A (69), the bass and the third. The > lands a semitone below the next chord's
    // 1: 68 before A, and 61 before the D to which the loop returns.
    const Samples loop = record("section a\n  chords: Dm | F/A\n  lead: 1 3 bb4 >\nloop 0: a").loop[0];
    ASSERT_EQ(std::ssize(loop), samplesIn(4));
    std::vector<double> heard;
    // Listening from 0.1 to 0.35 seconds into each beat keeps clear of the neighbouring notes.
    for (int beat = 0; beat < 8; ++beat) heard.push_back(strongestPitch(loop, beat * 0.5 + 0.1, 60, 72));
    EXPECT_THAT(heard, testing::ElementsAre(62, 65, 70, 68, 69, 69, 70, 61));
}

TEST_F(AudioBake, AMistakeNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"  lead: c4 d4 | e4 f4", "song:5: a bar ends after 2 of its 4 steps"},
        {"  lead: h4:4", "song:5: no such note \"h4\""},
        {"  lead: c4:4 c4:4", "song:5: 2 bars don't fit"},
        {"  lead loud=3: c4:4", "song:5: no such option \"loud\""},
        {"  drums: x...", "song:5: no such part \"drums\""},
        {"  lead c4:4", "song:5: \"c4:4\" is one word too many"},
        {"  lead level=nan: c4:4", "song:5: \"nan\" is not a number"},
        {"  lead gate=9999: c4:4", "song:5: times go from 0 to ten minutes"},
        {"  lead: @a*99999\npattern a: @b*99999\npattern b: c4:4", "song:7: this goes on too long"},
        {"tune swing=3", "song:5: \"swing\" must be below 1"},
        {"section a like=a", "song:5: there is a section \"a\" already"},
        {"  chords: Cfancy", "song:5: no such kind of chord"},
        {"  lead: @hook\npattern hook: @hook", "song:6: the pattern \"hook\" contains itself"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { record("section a\n  chords: C\n" + each.first + "\nloop 0: a"); },
                    testing::ThrowsMessage<bake::ContentError>(testing::HasSubstr(each.second)));
}

} // namespace
