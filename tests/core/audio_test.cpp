/*
 * Tests the game's music and sound effects by stepping it frame by frame and measuring what the
 * mixer puts out. The fixture brings the game to silence with known levels, 0.8 for effects and
 * 0.6 for music, and the expected volumes follow from these. Timing is counted in frames, so a
 * change to the length of a fade or the delay before a tune starts shows up as a different count.
 */
#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "support/game_test.h"

#include <cmath>
#include <set>

namespace {

// The real game, heard through the real mixer, once the title screen has fallen silent.
class Listening : public GameTest {
protected:
    Listening() {
        // Must be chosen before launch(), which starts the game with these options.
        options.audio = AudioOutput::Loopback;
        launch();
        step(600);
        game().Settings.SoundVolume = 0.8F;
        game().Settings.MusicVolume = 0.6F;
        music().StopMusic();
        // Gives the title tune time to fade out, so that the tests start from silence.
        step(60);
    }

    // The root mean square of the next frames.
    double listen(int frames) {
        double energy = 0;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const float value : engine().mixer().lastFrame()) energy += value * value;
        }
        // Divides by the number of values added up, which is the frames times the samples times
        // the channels; a constant 0.5 therefore gives 0.5. `frames` must be above zero.
        return std::sqrt(energy / frames / samplesPerFrame / AudioClip::channels);
    }

    // Gives 0 when the condition holds already, and 1000 when it never comes true, which then
    // fails the comparison with the expected count.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 1000; ++frames) step();
        return frames;
    }

    // Rounds up, since a clip that ends within a frame still takes up that frame: 150.2 frames
    // count as 151.
    static int framesOf(Track track) { return std::ceil(music().clip(track)->seconds() * framesPerSecond); }
    static float volume() { return music().MainMusic.volume(); }

    static constexpr double silence = 1e-5;
    static constexpr double audible = 0.01;
};

TEST_F(Listening, ATuneFadesInPlaysItsIntroOnceLoopsAndFadesOut) {
    EXPECT_LT(listen(5), silence);
    music().PlayMusic(Track::Title, Track::TitleIntro);
    EXPECT_EQ(framesUntil([] { return music().playing() == Track::TitleIntro; }), 2);
    const double fadingIn = listen(4);
    // The threshold lies a little below 0.6, so rounding in the fade can't hold up the wait. The
    // exact level is checked after ten more frames.
    EXPECT_EQ(framesUntil([] { return volume() > 0.599F; }), 15);
    EXPECT_GT(listen(10), 3 * fadingIn);
    EXPECT_EQ(volume(), 0.6F);

    // The 30 frames already gone are the one in which the intro started, 4 heard while fading in,
    // 15 waited and 10 heard at full volume.
    EXPECT_EQ(framesUntil([] { return music().playing() != Track::TitleIntro; }), framesOf(Track::TitleIntro) - 30);
    EXPECT_GT(listen(2), audible);
    // A whole length of the tune takes it past its end, so still hearing it proves that it loops.
    step(framesOf(Track::Title));
    EXPECT_EQ(music().playing(), Track::Title);
    EXPECT_GT(listen(10), audible);

    music().StopMusic();
    EXPECT_GT(listen(10), audible);
    // With the 10 frames just heard, stopping takes 21 frames in all.
    EXPECT_EQ(framesUntil([] { return music().playing() == Track::None; }), 11);
    EXPECT_LT(listen(30), silence);
}

TEST_F(Listening, TheLastTuneAskedForWinsWhicheverFrameItIsAskedIn) {
    // The delays run from a request in the same frame, through the fade-in, to well after it. The
    // 45 frames that follow leave room for one tune to fade out and the next to fade in.
    for (int delay = 0; delay < 50; ++delay) {
        music().PlayMusic(Track::House, Track::HouseIntro);
        step(delay);
        music().PlayMusic(Track::Drive);
        step(45);
        ASSERT_EQ(music().playing(), Track::Drive) << delay;
        ASSERT_EQ(volume(), 0.6F) << delay;
    }
}

TEST_F(Listening, StoppingAroundTheEndOfAnIntroJustStops) {
    // The numbers are frames before the intro's end: 60 stops well inside it, 0 at about the end,
    // and -1 one frame later, when the main tune takes over.
    for (const int early : {60, 10, 1, 0, -1}) {
        music().PlayMusic(Track::Games, Track::GamesIntro);
        step(1 + framesOf(Track::GamesIntro) - early);
        music().StopMusic();
        step(22);
        // Listens far beyond the fade, so a main tune that started in spite of the stop would be
        // heard.
        EXPECT_LT(listen(90), silence) << early;
    }
}

TEST_F(Listening, AtLevelZeroTunesStillChangeSilently) {
    game().Settings.MusicVolume = 0;
    for (const Track track : {Track::Drive, Track::Story}) {
        music().PlayMusic(track);
        EXPECT_LT(listen(3), silence);
        EXPECT_EQ(music().playing(), track);
    }
}

TEST_F(Listening, AnEffectsVolumeComesFromItsFactorTheLevelOrTheOverride) {
    const struct {
        // An `other` of -1 means no override: PageClose at factor 0.25 gets 0.25 * 0.8 = 0.2. For
        // ValueStep an override of 0.5 is used as it is, while 0.05 gives way to 0.4.
        Sound id;
        float factor, other, expected;
    } cases[] = {
        {Sound::PageClose, 1, -1, 0.8F},    {Sound::PageClose, 0.25F, -1, 0.2F}, {Sound::LetterTyped, 0.1F, -1, 0.28F},
        {Sound::JunkCans, 1, -1, 0.4F},     {Sound::RewardEarned, 1, -1, 0.6F},  {Sound::ValueStep, 1, 0.5F, 0.5F},
        {Sound::ValueStep, 1, 0.05F, 0.4F},
    };
    for (const auto& [id, factor, other, expected] : cases) {
        sounds().PlayUISound(id, factor, false, true, other);
        EXPECT_FLOAT_EQ(sounds().source(id)->volume(), expected) << static_cast<int>(id);
    }
    EXPECT_GT(listen(10), audible);

    // Empties the record of sounds played, so that the last check sees only the calls below. None
    // of those may leave an entry.
    sounds().takePlayed();
    for (const int id : {-1, 2, soundCount}) sounds().PlayUISound(Sound{id});
    sounds().PlayUISound(Sound::RewardEarned, 1, false, false);
    EXPECT_TRUE(sounds().takePlayed().empty());
}

TEST_F(Listening, AListWaitsForTheFadeAndThenPlaysInOrder) {
    test().forgetRecent();
    game().fadetoblackactive = true;
    sounds().startRoutine(sounds().PlayUISoundList({Sound::Footstep1, Sound::Footstep2}, 0.25F, 0.5F, true));
    step(60);
    // The fade has been held for 60 frames, longer than the 25 in which the first sound comes once
    // it ends, so silence here shows that the list is waiting and not merely slow.
    EXPECT_TRUE(test().recentSounds.empty());
    game().fadetoblackactive = false;
    step(25);
    EXPECT_EQ(test().recentSounds, std::vector{90});
    step(10);
    EXPECT_EQ(test().recentSounds, (std::vector{90, 91}));
}

TEST_F(Listening, AVariedPitchLastsForThatPlayOnly) {
    const auto lengthsOf = [&](Sound id) {
        std::set<int> lengths;
        for (int i = 0; i < 12; ++i) {
            sounds().PlayUISound(id);
            // Pitch alters how long a clip lasts, so the lengths reveal the variation, while the
            // source's own pitch must read 1 after the call.
            EXPECT_EQ(sounds().source(id)->pitch, 1);
            lengths.insert(framesUntil([&] { return !sounds().isPlaying(id); }));
        }
        return lengths.size();
    };
    // Chance may repeat a length, so more than three different ones in twelve plays are enough. A
    // sound without variation must give the same length all twelve times.
    EXPECT_GT(lengthsOf(Sound::JunkCans), 3U);
    EXPECT_EQ(lengthsOf(Sound::PageClose), 1U);
}

} // namespace
