// The samples of the sounds played lately, kept so that a sound heard again plays from memory instead of opening its
// file once more. They are held within a budget of bytes, and the sound played longest ago goes first to make room.
#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A whole clip's samples. Most sounds are the same on both sides, and those are kept as one channel.
class DecodedSound {
public:
    // Left and right values in turn.
    explicit DecodedSound(std::vector<std::int16_t> stereo);

    int channels() const { return sides; }
    std::size_t bytes() const { return samples.size() * sizeof samples[0]; }
    // Fills the values with left and right in turn from the stereo value `from`; fewer at the end. Returns how many.
    std::size_t copy(std::size_t from, std::span<std::int16_t> values) const;

private:
    std::vector<std::int16_t> samples;
    int sides = AudioClip::channels;
};

class DecodedSounds {
public:
    explicit DecodedSounds(std::size_t budgetBytes) : budget(budgetBytes) {}

    // The clip's samples, or null when they have not been kept. Counts as playing it.
    std::shared_ptr<const DecodedSound> find(const AudioClip& clip);
    // Whether a clip is small enough to be kept: a tune never is.
    bool wouldKeep(const AudioClip& clip) const;
    // Its whole decode, left and right values in turn. A clip too long to keep, or a decode cut short, is not kept.
    void keep(const AudioClip& clip, std::vector<std::int16_t> stereo);

    std::size_t bytesHeld() const { return held; }

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const DecodedSound> sound;
    };

    std::size_t budget;
    std::size_t held = 0;
    // The most recently played first.
    std::list<Entry> entries;
};
