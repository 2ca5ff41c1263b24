#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Its clips hold one steady value each, so what is heard tells which of them is playing.
class AudioTest : public testing::Test {
protected:
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    const AudioClip* steadyClip(const std::string& name, float value, int samples) {
        const bake::audio::Samples values(samples, value);
        return clip(name, {values, values});
    }

    const AudioClip* clip(const std::string& name, const bake::audio::Stereo& sound) {
        const std::string file = bake::audio::encodeVorbis(sound, name, 1);
        EXPECT_FALSE(replaceFile(clipFile(name), file));
        return mixer.findClip(name);
    }

    std::string clipFile(const std::string& name) const { return folder + "/audio/" + name + AudioClip::fileExtension; }

    // The left channel.
    std::vector<float> listen(int frames) {
        std::vector<float> heard;
        for (int frame = 0; frame < frames; ++frame) {
            mixer.advance();
            for (int i = 0; i < samplesPerFrame; ++i) heard.push_back(mixer.lastFrame()[i * AudioClip::channels]);
        }
        return heard;
    }

    // Both channels, left and right in turn, of a source played from its beginning until it has been heard.
    std::vector<float> playThrough(AudioSource& source) {
        std::vector<float> heard;
        source.play();
        for (int frame = 0; source.isPlaying() || frame % 60 != 0; ++frame) {
            mixer.advance();
            heard.insert(heard.end(), mixer.lastFrame().begin(), mixer.lastFrame().end());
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

TEST_F(AudioTest, ASoundHeardOnceIsHeardAgainFromMemoryExactlyAsItWasDecoded) {
    constexpr int length = 20'000;
    bake::audio::Samples rising(length), falling(length);
    for (int i = 0; i < length; ++i) {
        rising[i] = 0.5F * std::sin(static_cast<float>(i) * 0.01F);
        falling[i] = 0.5F * std::sin(static_cast<float>(i) * 0.023F);
    }
    // One of two sides and one alike on both, which is kept as one channel.
    for (const bake::audio::Stereo& sound :
         {bake::audio::Stereo{rising, falling}, bake::audio::Stereo{rising, rising}}) {
        const std::string name = sound[1] == rising ? "alike" : "apart";
        AudioSource source(mixer, clip(name, sound));
        const std::vector<float> first = playThrough(source);
        std::filesystem::remove(clipFile(name));
        const std::vector<float> again = playThrough(source);

        ASSERT_EQ(first.size(), again.size()) << name;
        EXPECT_GT(*std::ranges::max_element(first), 0.4F) << name;
        for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << name << " value " << i;
    }
}

TEST_F(AudioTest, AMissingClipIsNullAndACutOffOneIsRefused) {
    EXPECT_EQ(mixer.findClip("nothing"), nullptr);
    const std::string whole = readAsset(steadyClip("whole", 0.25F, 1000)->path);
    ASSERT_FALSE(replaceFile(folder + "/audio/cut.ogg", whole.substr(0, 500)));
    EXPECT_THROW(mixer.findClip("cut"), AssetError);
}

} // namespace
