/*
 * Tests the store of decoded sounds: which it takes in, which it drops when its byte budget is
 * full, and how one sound is packed and copied out. Samples are plain counting numbers, so no
 * audio file is needed. Looking a sound up counts as playing it, so the order of calls to keep()
 * and find() decides what is dropped.
 */
#include "engine/audio/decoded_sounds.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Left and right in turn, each value its own, so that any slip in copying shows.
std::vector<std::int16_t> apart(int samples) {
    std::vector<std::int16_t> values(static_cast<std::size_t>(samples) * AudioClip::channels);
    // Sample i gets 2i + 1 on the left and 2i + 2 on the right. The longest use, 251 samples, ends
    // at 502, well within 16 bits.
    std::iota(values.begin(), values.end(), std::int16_t{1});
    return values;
}

std::vector<std::int16_t> alike(int samples) {
    std::vector<std::int16_t> values = apart(samples);
    // The left is copied over the right: 1, 2, 3, 4 becomes 1, 1, 3, 3.
    for (std::size_t i = 0; i < values.size(); i += 2) values[i + 1] = values[i];
    return values;
}

TEST(DecodedSounds, TheSoundPlayedLongestAgoMakesRoom) {
    // Each clip takes a quarter of the budget, the most that one may.
    constexpr int length = 250;
    // A clip takes 250 × 2 × 2 = 1000 bytes, so the budget is 4000.
    DecodedSounds sounds(length * AudioClip::channels * sizeof(std::int16_t) * 4);
    const std::vector<AudioClip> clips{{"a", length}, {"b", length}, {"c", length}, {"d", length}, {"e", length}};
    for (const AudioClip& clip : std::span(clips).first(4)) sounds.keep(clip, apart(length));
    // This lookup makes "a" the latest played and leaves "b" the stalest, so keeping "e" drops
    // "b".
    ASSERT_NE(sounds.find(clips[0]), nullptr);
    sounds.keep(clips[4], apart(length));

    EXPECT_EQ(sounds.find(clips[1]), nullptr);
    for (const int kept : {0, 2, 3, 4}) EXPECT_NE(sounds.find(clips[kept]), nullptr) << clips[kept].path;
    EXPECT_EQ(sounds.bytesHeld(), length * AudioClip::channels * sizeof(std::int16_t) * 4);
}

TEST(DecodedSounds, ATuneOrADecodeCutShortIsNotKept) {
    // One sound may take 1000 of these bytes. 251 samples need 1004 and are refused; the cut one
    // would fit, but brings 199 samples where its clip promises 200.
    DecodedSounds sounds(4000);
    const AudioClip tooLong{"tune", 251};
    EXPECT_FALSE(sounds.wouldKeep(tooLong));
    sounds.keep(tooLong, apart(251));
    const AudioClip cut{"cut", 200};
    sounds.keep(cut, apart(199));

    EXPECT_EQ(sounds.find(tooLong), nullptr);
    EXPECT_EQ(sounds.find(cut), nullptr);
    EXPECT_EQ(sounds.bytesHeld(), 0);
}

TEST(DecodedSounds, ASoundAlikeOnBothSidesTakesHalfAndCopiesBackTheSame) {
    constexpr int length = 100;
    for (const auto& stereo : {apart(length), alike(length)}) {
        const DecodedSound sound(stereo);
        const bool same = stereo[0] == stereo[1];
        EXPECT_EQ(sound.channels(), same ? 1 : 2);
        // Of 200 values, 400 bytes are held when the sides differ and 200 when they are alike.
        EXPECT_EQ(sound.bytes(), stereo.size() * sizeof(std::int16_t) * sound.channels() / AudioClip::channels);

        // Read in pieces that do not divide the clip, as a stream reads it.
        std::vector<std::int16_t> copied;
        std::vector<std::int16_t> piece(2 * 30);
        // got starts at 1 just to enter the loop. copy() counts values, not samples, so it gives
        // 60, 60, 60, 20 and then 0 at the clip's end, while the position moves by 30, 30, 30 and
        // 10.
        for (std::size_t at = 0, got = 1; got > 0; at += got / AudioClip::channels) {
            got = sound.copy(at, piece);
            copied.insert(copied.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
        }
        EXPECT_EQ(copied, stereo) << (same ? "alike" : "apart");
    }
}

} // namespace
