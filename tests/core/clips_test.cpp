// Measures the game's real clips for what the ear would catch.
#include "core/audio/sound.h"
#include "engine/audio/mixer.h"
#include "engine/audio/vorbis_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A clip's samples as the game decodes them. What takes no channel measures the left one.
struct Waveform {
    // The buffer holds left and right interleaved, two values per unit of length. The read has to
    // fill all of it, as a shorter one would leave zeros that the measures take for silence.
    // EXPECT is used because ASSERT returns from its function, which a constructor can't do with a
    // value.
    explicit Waveform(const AudioClip& clip) : values(std::size_t{2} * clip.length), length(clip.length) {
        EXPECT_EQ(VorbisDecoder::open(clip.path)->read(values), values.size());
    }

    double sample(int index, int channel) const { return values[index * AudioClip::channels + channel] / 32768.0; }

    double operator[](int index) const { return sample(index, 0); }

    // Mean power relative to full scale. The tiny starting energy keeps the logarithm finite on
    // pure silence: 1000 zero samples give 10 * log10(1e-12) = -120. The sum stops at the clip's
    // end but is still divided by count, so an overhanging window reads as if padded with silence.
    // A negative from would index before the buffer.
    double decibels(int from, int count) const {
        double energy = 1e-9;
        for (int i = from; i < std::min(from + count, length); ++i) energy += (*this)[i] * (*this)[i];
        return 10 * std::log10(energy / count);
    }

    // Windows overlap by half, so a short sound split by one window's edge lies more fully in the
    // next.
    double loudestDecibels(int window) const {
        double loudest = -200;
        for (int from = 0; from < length; from += window / 2) loudest = std::max(loudest, decibels(from, window));
        return loudest;
    }

    // Steps over whole windows alone, so that a short remainder can't pass for a quiet passage. A
    // clip shorter than one window gives 0.
    double quietestDecibels(int window) const {
        double quietest = 0;
        for (int from = 0; from + window <= length; from += window)
            quietest = std::min(quietest, decibels(from, window));
        return quietest;
    }

    // Of both channels, since a part may be panned to the right.
    double peak() const {
        double most = 0;
        for (int i = 0; i < length; ++i) most = std::max({most, std::abs(sample(i, 0)), std::abs(sample(i, 1))});
        return most;
    }

    // A click is a step across the seam that is larger than the steps leading up to it.
    bool loopsCleanly() const {
        // Needs more than 200 samples, since the first step reaches back to length - 201. If the
        // largest of these steps is 0.02, a seam of up to 0.03 passes.
        double largestStep = 0;
        for (int i = length - 200; i < length; ++i)
            largestStep = std::max(largestStep, std::abs((*this)[i] - (*this)[i - 1]));
        return std::abs((*this)[0] - (*this)[length - 1]) <= largestStep * 1.5;
    }

    std::vector<std::int16_t> values;
    int length;
};

constexpr int tenthOfASecond = AudioClip::sampleRate / 10;

TEST(Clips, EveryEffectIsThereAudibleUnclippedAndItsOwn) {
    const std::set unused = {0, 2, 15, 42, 43, 44, 45, 53, 54, 59, 61, 63, 64, 71, 76, 77, 84, 87, 107};
    Mixer mixer(DEDEZODA_ASSETS, AudioOutput::None);
    // Holds whole sample vectors, so inserting a clip that equals an earlier one fails.
    std::set<std::vector<std::int16_t>> seen;
    for (int id = 0; id < soundCount; ++id) {
        if (unused.contains(id)) continue;
        SCOPED_TRACE(id);
        const AudioClip* clip = mixer.findClip("sounds/" + std::to_string(id));
        ASSERT_NE(clip, nullptr);
        const Waveform wave(*clip);

        EXPECT_TRUE(seen.insert(wave.values).second);
        EXPECT_LT(wave.peak(), 0.95);
        EXPECT_NEAR(wave.loudestDecibels(tenthOfASecond), -21, 11);
        if (Sound{id} == Sound::EngineIdle || Sound{id} == Sound::EngineAccelerating) {
            EXPECT_TRUE(wave.loopsCleanly());
            // The start must be about as loud as the whole, or each repeat would be heard as a
            // swell or a drop.
            EXPECT_NEAR(wave.decibels(0, 2 * tenthOfASecond), wave.decibels(0, wave.length), 1.5);
        } else {
            // Compression spreads a little of the first sound's noise over the silence it starts from.
            EXPECT_NEAR(wave[0], 0, 0.1);
            EXPECT_NEAR(wave[wave.length - 1], 0, 0.001);
        }
    }
}

TEST(Clips, EveryTuneIsItsOwnLongEvenAndSeamlessAndItsIntroEndsOnARest) {
    constexpr int introOffset = 10;
    Mixer mixer(DEDEZODA_ASSETS, AudioOutput::None);
    std::set<std::vector<std::int16_t>> seen;
    for (int track = 0; Track{track} <= Track::Title; ++track) {
        SCOPED_TRACE(track);
        const AudioClip* clip = mixer.findClip("music/" + std::to_string(track));
        ASSERT_NE(clip, nullptr);
        const Waveform loop(*clip);
        EXPECT_TRUE(seen.insert(loop.values).second);
        EXPECT_GE(clip->seconds(), 45);
        EXPECT_GT(loop.quietestDecibels(10 * tenthOfASecond), -35);
        EXPECT_LT(loop.peak(), 0.95);
        EXPECT_NEAR(loop.decibels(0, loop.length), -16.5, 2);
        EXPECT_TRUE(loop.loopsCleanly());
        if (Track{track} == Track::Drive) continue;

        // The intro of track 3 is looked up as music/13. It goes into the same set, so it may
        // equal neither a loop nor another intro.
        clip = mixer.findClip("music/" + std::to_string(track + introOffset));
        ASSERT_NE(clip, nullptr);
        const Waveform intro(*clip);
        EXPECT_TRUE(seen.insert(intro.values).second);
        EXPECT_LT(intro.peak(), 0.95);
        EXPECT_NEAR(intro.loudestDecibels(10 * tenthOfASecond), -16.5, 4);
        // The last 0.3 seconds have to be nearly silent, and the intro must be at least that long
        // for the start index to be valid.
        EXPECT_LT(intro.decibels(intro.length - 3 * tenthOfASecond, 3 * tenthOfASecond), -35);
    }
}

} // namespace
