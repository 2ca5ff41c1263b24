#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Its clips hold one steady value each, so what is heard tells which of them is playing.
class AudioTest : public testing::Test {
protected:
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    const AudioClip* steadyClip(const std::string& name, float value, int samples) {
        const bake::audio::Samples values(samples, value);
        const std::string file = bake::audio::encodeVorbis({values, values}, name, 1);
        EXPECT_FALSE(replaceFile(folder + "/audio/" + name + AudioClip::fileExtension, file));
        return mixer.findClip(name);
    }

    // The left channel.
    std::vector<float> listen(int frames) {
        std::vector<float> heard;
        for (int frame = 0; frame < frames; ++frame) {
            mixer.advance();
            for (int i = 0; i < samplesPerFrame; ++i) heard.push_back(mixer.lastFrame()[i * AudioClip::channels]);
        }
        return heard;
    }

    std::string folder = std::filesystem::temp_directory_path() / ("dedezoda-audio-" + Random().uniqueId());
    Mixer mixer{folder, AudioOutput::Loopback};
};

TEST_F(AudioTest, AFollowUpTakesOverAndLoopsWithoutLosingASample) {
    constexpr int introLength = 50'001;
    AudioSource source(mixer, steadyClip("intro", 0.25F, introLength));
    source.setFollowUp(steadyClip("loop", 0.5F, 9'001));
    source.play();

    const std::vector<float> heard = listen(200);
    for (int i = samplesPerFrame; i < std::ssize(heard); ++i)
        ASSERT_NEAR(heard[i], i < introLength ? 0.25F : 0.5F, 0.01F) << "sample " << i;
    EXPECT_EQ(source.clip(), mixer.findClip("loop"));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, AFollowUpTakenBackAtTheLastMomentIsNotHeard) {
    AudioSource source(mixer, steadyClip("intro", 0.25F, 30 * samplesPerFrame));
    source.setFollowUp(steadyClip("loop", 0.5F, 9'001));
    source.play();
    listen(29);
    source.setFollowUp(nullptr);
    listen(1);

    EXPECT_FALSE(source.isPlaying());
    for (const float value : listen(30)) ASSERT_NEAR(value, 0, 0.001F);
}

TEST_F(AudioTest, ASourceEndsOnTheSameFrameWithOrWithoutADeviceAtThePitchItStartedWith) {
    const AudioClip* clip = steadyClip("tone", 0.25F, 60 * samplesPerFrame);
    Mixer silent(folder, AudioOutput::None);
    for (Mixer* output : {&mixer, &silent}) {
        AudioSource source(*output, clip);
        source.pitch = 2;
        source.play();
        source.pitch = 1;
        int frames = 0;
        for (; source.isPlaying(); ++frames) output->advance();
        EXPECT_EQ(frames, 30);
        if (output == &mixer) {
            EXPECT_NEAR(listen(2).back(), 0, 0.001F);
        }
    }
}

TEST_F(AudioTest, AMissingClipIsNullAndACutOffOneIsRefused) {
    EXPECT_EQ(mixer.findClip("nothing"), nullptr);
    const std::string whole = readAsset(steadyClip("whole", 0.25F, 1000)->path);
    ASSERT_FALSE(replaceFile(folder + "/audio/cut.ogg", whole.substr(0, 500)));
    EXPECT_THROW(mixer.findClip("cut"), AssetError);
}

} // namespace
