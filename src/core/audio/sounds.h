// Plays the sound effects, at the player's sound level. Each effect has one source, so playing it again restarts it.
#pragma once

#include "core/audio/sound.h"
#include "core/feature.h"
#include "engine/audio/audio_source.h"

#include <vector>

class Sounds : public Feature {
public:
    Sounds();

    // Some effects have a volume factor of their own, which takes the place of `volumemod`, and some always vary their
    // pitch. An `othervolume` of 0.1 or more is the volume itself, whatever the player's level.
    void PlayUISound(Sound id, float volumemod = 1, bool piatchvar = false, bool AlwaysPlay = true,
                     float othervolume = -1);
    // One after another. With `waitftb` the first waits for a fade to black to end.
    Routine PlayUISoundList(std::vector<Sound> id, float startdelay, float sounddelay, bool waitftb);

    // For the engine's hum: it goes on, at the player's level, until it is stopped.
    void startLoop(Sound id);
    void stop(Sound id);
    bool isPlaying(Sound id) const;

    // Null for an id without a clip.
    const AudioSource* source(Sound id) const { return find(id); }
    // For components whose scene values hold a sound's number.
    void checkId(ContentCheck& check, int id) const;
    // The latest effects played since the last call, oldest first.
    std::vector<Sound> takePlayed();

    void reset() override;

private:
    AudioSource* find(Sound id) const;
    void play(Sound id, AudioSource& source);

    std::vector<std::unique_ptr<AudioSource>> SoundEffectList;
    std::vector<Sound> played;
};

inline Sounds& sounds() {
    return feature<Sounds>();
}
