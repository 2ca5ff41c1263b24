/*
 * Holds decoded sounds in a list ordered by last use. keep adds a sound at the front and drops
 * others from the back until it fits the budget; find moves a hit to the front. The samples are
 * shared, so a sound dropped from the list lives on for whoever still holds it.
 */
#include "engine/audio/decoded_sounds.h"

#include <algorithm>

namespace {

// No clip may take more than this share of the budget, so that a few sounds always fit beside each other.
constexpr std::size_t shareOfBudget = 4;

bool bothSidesAlike(std::span<const std::int16_t> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += AudioClip::channels)
        if (stereo[i] != stereo[i + 1]) return false;
    return true;
}

} // namespace

DecodedSound::DecodedSound(std::vector<std::int16_t> stereo) : samples(std::move(stereo)) {
    if (!bothSidesAlike(samples)) return;
    // In place, as the read index is never behind the write index: 5 5 7 7 becomes 5 7.
    for (std::size_t i = 0; i < samples.size() / AudioClip::channels; ++i)
        samples[i] = samples[i * AudioClip::channels];
    samples.resize(samples.size() / AudioClip::channels);
    samples.shrink_to_fit();
    sides = 1;
}

std::size_t DecodedSound::copy(std::size_t from, std::span<std::int16_t> values) const {
    const std::size_t stored = samples.size() / sides;
    // Counted in samples per side: with 1000 stored, from 900 and room for 512 values, min(256,
    // 100) gives 100, so 200 values are returned.
    const std::size_t count = from < stored ? std::min(values.size() / AudioClip::channels, stored - from) : 0;
    if (sides == AudioClip::channels) {
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(from * sides), count * sides, values.begin());
    } else {
        for (std::size_t i = 0; i < count; ++i) values[i * 2] = values[i * 2 + 1] = samples[from + i];
    }
    return count * AudioClip::channels;
}

std::shared_ptr<const DecodedSound> DecodedSounds::find(const AudioClip& clip) {
    const auto found = std::ranges::find(entries, clip.path, &Entry::path);
    if (found == entries.end()) return nullptr;
    // Splicing moves the node itself, so found stays valid for the next line.
    entries.splice(entries.begin(), entries, found);
    return found->sound;
}

bool DecodedSounds::wouldKeep(const AudioClip& clip) const {
    return static_cast<std::size_t>(clip.length) * AudioClip::channels * sizeof(std::int16_t) <= budget / shareOfBudget;
}

void DecodedSounds::keep(const AudioClip& clip, std::vector<std::int16_t> stereo) {
    if (!wouldKeep(clip) || stereo.size() != static_cast<std::size_t>(clip.length) * AudioClip::channels) return;
    // An older entry goes first, or its bytes would be counted twice.
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.path != clip.path) return false;
        held -= entry.sound->bytes();
        return true;
    });
    auto sound = std::make_shared<const DecodedSound>(std::move(stereo));
    while (!entries.empty() && held + sound->bytes() > budget) {
        held -= entries.back().sound->bytes();
        entries.pop_back();
    }
    held += sound->bytes();
    entries.push_front({clip.path, std::move(sound)});
}
