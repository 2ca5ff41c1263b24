/*
 * Plays encoded clips through a mixer with a loopback output and compares what comes out with what
 * was encoded or decoded. The fixture writes clips to a folder of its own, looks them up in the
 * mixer, and gathers the output frame by frame with advance() and lastFrame(). A sound can be
 * heard streamed from its file or from a companded copy in memory; deleting the file after
 * finishDecoding() proves that the copy is in use. EitherWay runs its tests once for each of the
 * two.
 */
#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mu_law.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace {

// How a test gets its clip: Streamed looks it up and leaves the file in place, FromMemory has it
// decoded and then deletes the file.
enum class Heard { Streamed, FromMemory };

class AudioTest : public testing::Test {
protected:
    // This runs before the members are destroyed, so the mixer is still there when its folder
    // goes.
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string& name, const bake::audio::Stereo& sound) {
        const std::string path = folder + "/audio/" + name + AudioClip::fileExtension;
        // A failed write is recorded, but the path is returned all the same. replaceFile gives
        // something that tests true on failure.
        EXPECT_FALSE(replaceFile(path, bake::audio::encodeVorbis(sound, name, 1)));
        return path;
    }

    // Its clips hold one steady value each, so what is heard tells which of them is playing.
    const AudioClip* steadyClip(const std::string& name, float value, int samples, Heard heard = Heard::Streamed) {
        // Both sides get the same samples, so a test that listens to the left alone misses
        // nothing.
        const bake::audio::Samples values(samples, value);
        write(name, {values, values});
        return heard == Heard::Streamed ? mixer.findClip(name) : decodedSound(name);
    }

    // Two sides that differ, so that a channel heard out of place shows.
    std::string chord(const std::string& name, int samples) {
        // The left is a steady 440 Hz tone, the right a softer 660 Hz one that dies away: after
        // one second its strength has gone from 0.4 to about 0.02.
        bake::audio::Stereo sound{bake::audio::Samples(samples), bake::audio::Samples(samples)};
        for (int i = 0; i < samples; ++i) {
            const float t = static_cast<float>(i) / AudioClip::sampleRate;
            sound[0][i] = 0.6F * std::sin(t * 440 * 6.2832F);
            sound[1][i] = 0.4F * std::sin(t * 660 * 6.2832F) * std::exp(-3 * t);
        }
        return write(name, sound);
    }

    // Without its file once it is decoded, so that it cannot be streamed.
    const AudioClip* decodedSound(const std::string& name) {
        const AudioClip* sound = mixer.findSound(name);
        // The file may go only after this, because decoding reads it. The clip returned still
        // carries the path of the deleted file.
        mixer.finishDecoding();
        std::filesystem::remove(sound->path);
        return sound;
    }

    // Left and right in turn.
    std::vector<float> listenToBoth(int frames) {
        std::vector<float> heard;
        for (int frame = 0; frame < frames; ++frame) {
            // Each advance() replaces the last frame, so its values are copied out before the next
            // one.
            mixer.advance();
            heard.insert(heard.end(), mixer.lastFrame().begin(), mixer.lastFrame().end());
        }
        return heard;
    }

    // The left channel.
    std::vector<float> listen(int frames) {
        const std::vector<float> both = listenToBoth(frames);
        std::vector<float> left;
        // Values come in pairs, so stepping by the channel count from 0 picks the left of each.
        for (std::size_t i = 0; i < both.size(); i += AudioClip::channels) left.push_back(both[i]);
        return left;
    }

    // As the loopback output gives it.
    static std::vector<float> wholeDecode(const std::string& path) {
        std::optional<VorbisDecoder> decoder = VorbisDecoder::open(path);
        // The length counts samples per channel, hence the factor. The read has to fill the whole
        // buffer, or the expected values would end in zeros that were never decoded.
        std::vector<std::int16_t> values(static_cast<std::size_t>(decoder->length()) * AudioClip::channels);
        EXPECT_EQ(decoder->read(values), values.size());
        std::vector<float> heard;
        for (const std::int16_t value : values) heard.push_back(static_cast<float>(value) / 32768);
        return heard;
    }

    // As a sound held in memory gives it back, companded.
    static float heldInMemory(float value) {
        // A full-scale 1.0 becomes 32768, one more than 16 bits can hold, so it is clamped to
        // 32767 first. Going to mu-law and back loses precision, and the tests expect exactly that
        // loss.
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(value * 32768, -32768.0F, 32767.0F)));
        return static_cast<float>(fromMuLaw(toMuLaw(sample))) / 32768;
    }
    static std::vector<float> heldInMemory(std::vector<float> values) {
        for (float& value : values) value = heldInMemory(value);
        return values;
    }

    // And silence after them.
    static void expectHeard(const std::vector<float>& heard, const std::vector<float>& values) {
        // What was heard may be longer than the values, and the rest must be silent. A failed
        // assertion leaves this function but not the test that called it.
        ASSERT_GE(heard.size(), values.size());
        for (std::size_t i = 0; i < heard.size(); ++i)
            ASSERT_NEAR(heard[i], i < values.size() ? values[i] : 0, 1e-4) << "value " << i;
    }

    // Must stay above the mixer, which is built from it: members are initialised in the order they
    // are declared.
    std::string folder = std::filesystem::temp_directory_path() / ("dedezoda-audio-" + Random().uniqueId());
    Mixer mixer{folder, AudioOutput::Loopback};
};

class EitherWay : public AudioTest, public testing::WithParamInterface<Heard> {
protected:
    // A steady value comes back from memory slightly changed by companding, so the expectation
    // goes through the same round trip.
    float heard(float value) const { return GetParam() == Heard::FromMemory ? heldInMemory(value) : value; }
};

INSTANTIATE_TEST_SUITE_P(Clips, EitherWay, testing::Values(Heard::Streamed, Heard::FromMemory),
                         [](const testing::TestParamInfo<Heard>& heard) {
                             return heard.param == Heard::Streamed ? "Streamed" : "FromMemory";
                         });

TEST_P(EitherWay, AFollowUpTakesOverAndLoopsWithoutLosingASample) {
    // The intro's length is odd and the loop's 9,001 is prime, so the hand-over and the wraps are
    // not lined up neatly with the frames.
    constexpr int introLength = 50'001;
    AudioSource source(mixer, steadyClip("intro", 0.25F, introLength, GetParam()));
    const AudioClip* loop = steadyClip("loop", 0.5F, 9'001, GetParam());
    source.setFollowUp(loop);
    source.play();

    const std::vector<float> heard = listen(200);
    // The first frame is left out of the comparison. From there on sample 50,000 is the last of
    // the intro and 50,001 the first of the loop, and the tolerance leaves room for lossy
    // encoding.
    for (int i = samplesPerFrame; i < std::ssize(heard); ++i)
        ASSERT_NEAR(heard[i], this->heard(i < introLength ? 0.25F : 0.5F), 0.01F) << "sample " << i;
    // The source now reports the follow-up as its clip, and it goes on playing although its loop
    // flag was not set.
    EXPECT_EQ(source.clip(), loop);
    EXPECT_TRUE(source.isPlaying());
}

TEST_P(EitherWay, AFollowUpTakenBackAtTheLastMomentIsNotHeard) {
    // The intro lasts exactly 30 frames, so after 29 there is one left, and a follow-up lined up
    // ahead of time has to be withdrawn.
    AudioSource source(mixer, steadyClip("intro", 0.25F, 30 * samplesPerFrame, GetParam()));
    source.setFollowUp(steadyClip("loop", 0.5F, 9'001, GetParam()));
    source.play();
    listen(29);
    source.setFollowUp(nullptr);
    listen(1);

    EXPECT_FALSE(source.isPlaying());
    for (const float value : listen(30)) ASSERT_NEAR(value, 0, 0.001F);
}

TEST_P(EitherWay, ASourceEndsOnTheSameFrameWithOrWithoutADeviceAtThePitchItStartedWith) {
    const AudioClip* clip = steadyClip("tone", 0.25F, 60 * samplesPerFrame, GetParam());
    // It is given a clip that the other mixer found, and in the FromMemory case the file is
    // already gone, so without a device the end cannot depend on reading samples.
    Mixer silent(folder, AudioOutput::None);
    for (Mixer* output : {&mixer, &silent}) {
        AudioSource source(*output, clip);
        source.pitch = 2;
        source.play();
        // Set back after play() to show that the pitch at the start counts: 60 frames of sound at
        // pitch 2 last 30, while pitch 1 would make them last 60.
        source.pitch = 1;
        int frames = 0;
        for (; source.isPlaying(); ++frames) {
            output->advance();
            if (output == &mixer && frames > 0) {
                ASSERT_NEAR(mixer.lastFrame()[0], heard(0.25F), 0.01F) << "frame " << frames;
            }
        }
        EXPECT_EQ(frames, 30);
        if (output == &mixer) {
            EXPECT_NEAR(listen(2).back(), 0, 0.001F);
        }
    }
}

TEST_F(AudioTest, ASoundPlaysItsWholeDecodeOnceAndAgainFromMemory) {
    constexpr int length = 60'001;
    const std::string path = chord("chord", length);
    const std::vector<float> whole = wholeDecode(path);
    AudioSource source(mixer, mixer.findSound("chord"));
    // Ten frames more than the clip needs, so that the silence after it is checked as well.
    // Calling play() again must start from the beginning.
    const auto playThrough = [&] {
        source.play();
        return listenToBoth(length / samplesPerFrame + 10);
    };

    // The first time is measured against the plain decode and the later ones against the companded
    // values, so the numbers themselves tell which way was heard.
    expectHeard(playThrough(), whole);
    mixer.finishDecoding();
    // From now on only what the mixer holds can be heard.
    std::filesystem::remove(path);
    for (int time = 0; time < 2; ++time) expectHeard(playThrough(), heldInMemory(whole));
}

TEST_F(AudioTest, ASoundLoopsFromMemoryWithoutLosingASample) {
    constexpr int length = 10'001;
    // The expected values are decoded first, because decodedSound() deletes the file.
    const std::vector<float> whole = heldInMemory(wholeDecode(chord("chord", length)));
    AudioSource source(mixer, decodedSound("chord"));
    source.loop = true;
    source.play();

    const std::vector<float> heard = listenToBoth(5 * length / samplesPerFrame);
    // Nearly five passes through the clip. The index wraps at 20,002 values, an even number, so
    // left stays compared with left.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i], whole[i % whole.size()], 1e-4) << "value " << i;
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ASoundDamagedAfterItWasFoundIsHeardFromMemoryAsFarAsItsStreamGoes) {
    struct Damage {
        std::string what;
        std::function<std::string(std::string)> done;
        bool heard;
    };
    // Garbled keeps its size and loses 300 bytes in the middle, cut keeps the first third, and
    // noise has nothing left that a decoder could recognise, so silence is expected of it.
    const std::vector<Damage> damages{
        {"garbled", [](std::string bytes) { return bytes.replace(bytes.size() / 2, 300, 300, 'x'); }, true},
        {"cut", [](std::string bytes) { return bytes.substr(0, bytes.size() / 3); }, true},
        {"noise", [](const std::string& bytes) { return std::string(bytes.size(), 'x'); }, false},
    };
    constexpr int length = 100'000;
    // All are damaged before the device opens, which is when they are decoded.
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (const Damage& damage : damages) {
        const std::string path = chord(damage.what, length);
        // The sound is looked up while its file is whole, and the damage follows.
        sources.push_back(std::make_unique<AudioSource>(mixer, mixer.findSound(damage.what)));
        ASSERT_FALSE(replaceFile(path, damage.done(readAsset(path))));
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        const std::string& what = damages[i].what;
        const auto playThrough = [&] {
            sources[i]->play();
            return listenToBoth(length / samplesPerFrame + 10);
        };
        // What the stream gave is the standard for the copy in memory: the file is deleted in
        // between, and the second listening must match the first after companding, its silence
        // included.
        const std::vector<float> streamed = playThrough();
        mixer.finishDecoding();
        std::filesystem::remove(sources[i]->clip()->path);
        const std::vector<float> fromMemory = playThrough();

        EXPECT_FALSE(sources[i]->isPlaying()) << what;
        // Anything above 0.01 counts as sound. Without this a case that was silent both times
        // would pass for one that was heard.
        const bool heard = std::ranges::any_of(streamed, [](float value) { return std::abs(value) > 0.01F; });
        EXPECT_EQ(heard, damages[i].heard) << what;
        expectHeard(fromMemory, heldInMemory(streamed));
    }
}

TEST_F(AudioTest, AMissingClipIsNullAndACutOffOneIsRefused) {
    EXPECT_EQ(mixer.findClip("nothing"), nullptr);
    // The clip is written whole to borrow its bytes. A name without a file gives null, while a
    // file that breaks off after 500 bytes throws.
    const std::string whole = readAsset(steadyClip("whole", 0.25F, 1000)->path);
    ASSERT_FALSE(replaceFile(folder + "/audio/cut.ogg", whole.substr(0, 500)));
    EXPECT_THROW(mixer.findClip("cut"), AssetError);
}

} // namespace
