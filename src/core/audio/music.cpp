#include "core/audio/music.h"

#include "core/maingame.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"

namespace {

// Of the player's level, each frame.
constexpr float fadeStep = 0.05F;
// Twenty steps don't add up to the level exactly, and must not become twenty-one.
constexpr float roundingSlack = 1e-5F;

float musicLevel() {
    return game().Settings.MusicVolume;
}

} // namespace

Music::Music() : MainMusic(engine().mixer()) {
    for (int track = 0; track < trackCount; ++track)
        MusicList[track] = engine().mixer().findClip("music/" + std::to_string(track));
    MainMusic.setVolume(0);
}

void Music::PlayMusic(Track target, Track playintro) {
    StopMusic();
    newmusicqueue = true;
    newmusicintro = playintro != Track::None;
    if (newmusicintro) MusicQueue.push_back(playintro);
    MusicQueue.push_back(target);
}

void Music::StopMusic() {
    MusicQueue.clear();
    newmusicqueue = false;
    newmusicintro = false;
    stoppingmusic = true;
    MainMusic.setFollowUp(nullptr);
}

Routine Music::MainMusicCor() {
    for (;;) {
        // Again if asked in the fade's closing frame: starting then would use up the queue only to fade it out.
        while (stoppingmusic) co_await fadeOut();
        if (newmusicqueue) {
            startQueue();
            co_await fadeIn();
            if (stoppingmusic) continue;
            if (std::exchange(newmusicintro, false) && !MainMusic.clip()) startTrack(MusicQueue.back(), true);
        }
        co_await endOfFrame();
    }
}

Track Music::playing() const {
    for (int track = 0; MainMusic.isPlaying() && track < trackCount; ++track)
        if (MusicList[track] == MainMusic.clip()) return Track{track};
    return Track::None;
}

const AudioClip* Music::clip(Track track) const {
    const int index = static_cast<int>(track);
    return index >= 0 && index < trackCount ? MusicList[index] : nullptr;
}

Routine Music::fadeOut() {
    const float rate = musicLevel() * fadeStep;
    while (rate > 0 && MainMusic.volume() > roundingSlack) {
        MainMusic.setVolume(MainMusic.volume() - rate);
        co_await endOfFrame();
    }
    MainMusic.stop();
    stoppingmusic = false;
    co_await endOfFrame();
}

void Music::startQueue() {
    newmusicqueue = false;
    MainMusic.setVolume(0);
    startTrack(MusicQueue.front(), !newmusicintro);
    // The source hands over by itself, on the very sample; waiting for the intro's end here would leave a gap.
    if (newmusicintro) MainMusic.setFollowUp(clip(MusicQueue.back()));
}

void Music::startTrack(Track track, bool loop) {
    MainMusic.setClip(clip(track));
    MainMusic.loop = loop;
    MainMusic.play();
}

Routine Music::fadeIn() {
    const float rate = musicLevel() * fadeStep;
    while (rate > 0 && MainMusic.volume() < musicLevel() - roundingSlack) {
        MainMusic.setVolume(MainMusic.volume() + rate);
        co_await endOfFrame();
        if (stoppingmusic) co_return;
    }
    MainMusic.setVolume(musicLevel());
}
