// Plays one tune at a time: an optional intro once, then a looped track. Between tunes it fades out and in, over twenty
// frames each way.
#pragma once

#include "core/audio/sound.h"
#include "core/feature.h"
#include "engine/audio/audio_source.h"

#include <array>
#include <vector>

class Music : public Feature {
public:
    Music();

    void PlayMusic(Track target, Track playintro = Track::None);
    void StopMusic();

    // What the source is playing, also while that fades out.
    Track playing() const;
    // Null for a number without a clip.
    const AudioClip* clip(Track track) const;

    // Pauses and the settings page set its volume themselves; the fader goes on from there.
    AudioSource MainMusic;

private:
    void start() override { startRoutine(MainMusicCor()); }
    // The fader. It never ends.
    Routine MainMusicCor();
    Routine fadeOut();
    void startQueue();
    void startTrack(Track track, bool loop);
    Routine fadeIn();

    std::array<const AudioClip*, trackCount> MusicList{};
    std::vector<Track> MusicQueue;
    bool stoppingmusic = false;
    bool newmusicqueue = false;
    bool newmusicintro = false;
};

inline Music& music() {
    return feature<Music>();
}
