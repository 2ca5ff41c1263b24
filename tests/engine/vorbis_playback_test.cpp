/*
 * Encodes short tones into files in a folder of their own and checks that VorbisPlayback, reading
 * in pieces, gives the same values as VorbisDecoder reading the whole at once. The playbacks of
 * one test share one VorbisSetups, so clips of like and unlike quality pass through the same
 * store. The second test gives it missing, broken and shortened files.
 */
#include "bake/audio/vorbis_encoder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/vorbis_playback.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

class VorbisPlaybackTest : public testing::Test {
protected:
    ~VorbisPlaybackTest() override { std::filesystem::remove_all(folder); }

    // Two sides that differ, so that a channel read out of place shows.
    std::string clip(const std::string& name, int samples, float quality, float hz) {
        bake::audio::Stereo sound{bake::audio::Samples(samples), bake::audio::Samples(samples)};
        for (int i = 0; i < samples; ++i) {
            const float t = static_cast<float>(i) / AudioClip::sampleRate;
            sound[0][i] = 0.6F * std::sin(t * hz * 6.2832F);
            // The right side is half as high again in pitch and dies away, so swapped or shifted
            // channels could not match.
            sound[1][i] = 0.4F * std::sin(t * hz * 1.5F * 6.2832F) * std::exp(-3 * t);
        }
        return file(name, bake::audio::encodeVorbis(sound, name, quality));
    }

    std::string file(const std::string& name, std::string_view bytes) {
        const std::string path = folder + "/" + name + AudioClip::fileExtension;
        // A true result means that writing failed. Nothing else here makes the folder, so
        // replaceFile has to do it for the first clip.
        EXPECT_FALSE(replaceFile(path, bytes));
        return path;
    }

    // Read in pieces that divide neither the clip nor the decoder's blocks, as a stream reads it.
    static std::vector<std::int16_t> readThrough(VorbisPlayback& playback) {
        std::vector<std::int16_t> values;
        // Holds 777 samples of two channels each.
        std::vector<std::int16_t> piece(2 * 777);
        // The first read that comes back short ends the loop. A clip that filled its last piece
        // exactly would cost one more read, which gives nothing.
        for (std::size_t got = piece.size(); got == piece.size();) {
            got = playback.read(piece);
            // Only the part just read is taken, since the rest of the piece still holds values
            // from the read before.
            values.insert(values.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
        }
        return values;
    }

    // The random part of the name keeps test runs at the same time out of each other's files.
    std::string folder = std::filesystem::temp_directory_path() / ("dedezoda-playback-" + Random().uniqueId());
    VorbisSetups setups;
};

TEST_F(VorbisPlaybackTest, ClipsSharingSetupsPlayEveryValueThatTheirWholeDecodeHolds) {
    // Two of one quality share their setup; the third needs its own.
    const std::vector<std::string> paths{clip("low", 30'001, 0.3F, 440), clip("high", 12'345, 0.9F, 660),
                                         clip("other", 50'000, 0.3F, 220)};
    // In the second round the setups are already in the store from the first, so both making and
    // reusing them are compared with the decoder.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& path : paths) {
            std::optional<VorbisDecoder> whole = VorbisDecoder::open(path);
            ASSERT_TRUE(whole);
            // The length counts samples for one channel, while read counts single values, so a
            // clip of 30,001 samples needs two values for each.
            std::vector<std::int16_t> expected(static_cast<std::size_t>(whole->length()) * AudioClip::channels);
            ASSERT_EQ(whole->read(expected), expected.size());

            std::optional<VorbisPlayback> playback = VorbisPlayback::open(path, setups);
            ASSERT_TRUE(playback) << path;
            EXPECT_EQ(readThrough(*playback), expected) << path << " in round " << round;
        }
    }
}

TEST_F(VorbisPlaybackTest, AMissingOrDamagedFileGivesWhatItHolds) {
    const std::string whole = readAsset(clip("whole", 200'000, 0.3F, 440));
    EXPECT_FALSE(VorbisPlayback::open(folder + "/nothing.ogg", setups));
    // The first 300 bytes end inside the headers. Without complete headers there is nothing to
    // decode with, so opening fails rather than giving a silent clip.
    EXPECT_FALSE(VorbisPlayback::open(file("headers", whole.substr(0, 300)), setups));
    EXPECT_FALSE(VorbisPlayback::open(file("noise", std::string(5000, 'x')), setups));

    // Here the headers are whole and only sound is lost, so the file opens and plays until its
    // data runs out.
    std::optional<VorbisPlayback> cut =
        VorbisPlayback::open(file("cut", whole.substr(0, whole.size() * 3 / 4)), setups);
    ASSERT_TRUE(cut);
    const std::size_t heard = readThrough(*cut).size();
    EXPECT_GT(heard, 0);
    // The full clip would give 200,000 values for each channel.
    EXPECT_LT(heard, std::size_t{200'000} * AudioClip::channels);
}

} // namespace
