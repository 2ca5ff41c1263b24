// Holds the game's clips, as it decodes them and as it keeps the sounds in memory, against the sound that the bake made
// before compressing it.
#include "bake/audio/bake_audio.h"
#include "engine/audio/mu_law.h"
#include "engine/audio/vorbis_decoder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bake::audio::Samples;
using bake::audio::Stereo;

struct Comparison {
    double signal = 1e-12;
    double error = 1e-12;
    double decodedEnergy = 1e-12;

    void add(double made, double decoded) {
        signal += made * made;
        error += (made - decoded) * (made - decoded);
        decodedEnergy += decoded * decoded;
    }
    // How far the decoded sound stays from the made one, in decibels below it.
    double signalToError() const { return 10 * std::log10(signal / error); }
    double loudnessChange() const { return 10 * std::log10(decodedEnergy / signal); }
};

TEST(CompressedClips, DecodeToTheLengthAndTheSoundThatTheBakeMade) {
    constexpr double quietest = 1e-4;
    int clips = 0;
    bake::makeClips(DEDEZODA_CONTENT "/audio", [&](const std::string& name, const Stereo& made) {
        SCOPED_TRACE(name);
        ++clips;
        std::optional<VorbisDecoder> decoder =
            VorbisDecoder::open(DEDEZODA_ASSETS "/audio/" + name + AudioClip::fileExtension);
        ASSERT_TRUE(decoder);
        const auto length = static_cast<int>(made[0].size());
        EXPECT_EQ(decoder->length(), length);

        std::vector<std::int16_t> values(2 * made[0].size() + AudioClip::channels);
        ASSERT_EQ(decoder->read(values), values.size() - AudioClip::channels);
        const bool keptInMemory = name.starts_with("sounds/");
        for (int channel = 0; channel < AudioClip::channels; ++channel) {
            SCOPED_TRACE(channel);
            Comparison whole;
            Comparison inMemory;
            for (int i = 0; i < length; ++i) {
                const std::int16_t value = values[2 * i + channel];
                whole.add(made[channel][i], value / 32768.0);
                inMemory.add(made[channel][i], fromMuLaw(toMuLaw(value)) / 32768.0);
            }
            if (whole.signal / length < quietest) continue;
            EXPECT_GT(whole.signalToError(), 10);
            EXPECT_NEAR(whole.loudnessChange(), 0, 0.5);
            if (keptInMemory) {
                // Companding adds an error at least 30 dB below the sound, on top of the compression's.
                EXPECT_LT(inMemory.error - whole.error, whole.signal * 1e-3);
                EXPECT_NEAR(inMemory.loudnessChange(), whole.loudnessChange(), 0.1);
            }
        }
    });
    EXPECT_GT(clips, 0);
}

} // namespace
