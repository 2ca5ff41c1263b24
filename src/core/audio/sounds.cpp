/*
 * Gives each sound number a source of its own and plays effects through it. One-shots and loops
 * both end in play, which also notes the number in a history that takePlayed hands over and
 * empties. Lookups go through find, so playing or stopping a number that is out of range or has no
 * clip does nothing.
 */
#include "core/audio/sounds.h"

#include "core/maingame.h"
#include "core/util/debug_log.h"
#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/platform/asset_error.h"
#include "engine/platform/random.h"
#include "engine/scene/content_check.h"

#include <algorithm>

namespace {

constexpr float lowestPitch = 0.9F;
constexpr float highestPitch = 1.1F;
constexpr float quietestOverride = 0.1F;
constexpr std::size_t playedKept = 1024;
// Scenes may add to the collision sounds up to this number.
constexpr Sound lastCollisionSound{45};

float soundLevel() {
    return game().Settings.SoundVolume;
}

bool isOneOf(Sound id, std::initializer_list<Sound> list) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool alwaysVaries(Sound id) {
    using enum Sound;
    // The range takes in every number from CrashBump to 45, so collision sounds that a scene adds
    // vary too.
    return (id >= CrashBump && id <= lastCollisionSound) || isOneOf(id, {ResultLine, HiddenItemNear, HiddenItemsNear});
}

// The first matching list wins, and the caller's factor counts only for effects in none of them.
// Knock at a player's level of 0.8 gets 0.5 * 0.8 = 0.4, whatever volumemod says.
float volumeFactor(Sound id, float callersFactor) {
    using enum Sound;
    if (isOneOf(id, {OrderScreenOpen, OrderScreenClose, LetterDeleted, LetterTyped})) return 0.35F;
    if (alwaysVaries(id) ||
        isOneOf(id, {Knock, KnockPattern, Doorbell, Scroll, FurniturePlaced, SlotDeleted, ValueStep}))
        return 0.5F;
    if (isOneOf(id, {RightHouse, DoorOpens, DoorCreaks, DoorUnlocks, WrongPick, TipSuspense, RewardEarned, PrepWon,
                     Countdown, DeliveryDone, BuildModeOff, BuildModeOn}))
        return 0.75F;
    return callersFactor;
}

} // namespace

Sounds::Sounds() {
    Mixer& mixer = engine().mixer();
    for (int id = 0; id < soundCount; ++id) {
        const AudioClip* clip = mixer.findSound("sounds/" + std::to_string(id));
        // A missing clip still takes up a place, because the index in the list is the sound's
        // number.
        SoundEffectList.push_back(clip ? std::make_unique<AudioSource>(mixer, clip) : nullptr);
    }
    if (!find(Sound::PageOpen)) throw AssetError("the sounds are missing from " + engine().assetFolder());
}

void Sounds::PlayUISound(Sound id, float volumemod, bool piatchvar, bool AlwaysPlay, float othervolume) {
    DevelopmentLog("playsound: " + std::to_string(static_cast<int>(id)), LogLevel::Rare);
    AudioSource* source = find(id);
    // Without AlwaysPlay, a sound that is still playing is left to finish, and the request isn't
    // noted in the history.
    if (!source || (!AlwaysPlay && source->isPlaying())) return;

    // Kept to be put back below; otherwise the random factors would pile up, as 0.9 twice makes
    // 0.81.
    const float basePitch = source->pitch;
    if (piatchvar || alwaysVaries(id)) source->pitch *= chance().range(lowestPitch, highestPitch);
    source->setVolume(othervolume >= quietestOverride ? othervolume : volumeFactor(id, volumemod) * soundLevel());
    source->loop = false;
    play(id, *source);
    source->pitch = basePitch;
}

// The list is taken by value, since the routine outlives the call and a reference could be left
// dangling.
Routine Sounds::PlayUISoundList(std::vector<Sound> id, float startdelay, float sounddelay, bool waitftb) {
    co_await seconds(startdelay);
    while (waitftb && game().fadetoblackactive) co_await endOfFrame();
    for (const Sound each : id) {
        PlayUISound(each);
        // Counted from the start of each sound, so a long one overlaps the next.
        co_await seconds(sounddelay);
    }
}

void Sounds::startLoop(Sound id) {
    AudioSource* source = find(id);
    if (!source) return;
    source->setVolume(soundLevel());
    source->loop = true;
    play(id, *source);
}

void Sounds::stop(Sound id) {
    if (AudioSource* source = find(id)) source->stop();
}

bool Sounds::isPlaying(Sound id) const {
    const AudioSource* source = find(id);
    return source && source->isPlaying();
}

void Sounds::checkId(ContentCheck& check, int id) const {
    check.expect(find(Sound{id}) != nullptr, "sound", std::to_string(id));
}

std::vector<Sound> Sounds::takePlayed() {
    return std::exchange(played, {});
}

void Sounds::reset() {
    for (const auto& source : SoundEffectList)
        if (source && source->loop) source->stop();
}

AudioSource* Sounds::find(Sound id) const {
    const int index = static_cast<int>(id);
    return index >= 0 && index < soundCount ? SoundEffectList[index].get() : nullptr;
}

void Sounds::play(Sound id, AudioSource& source) {
    source.play();
    // At 1024 entries the oldest makes room, so the history stays bounded even if nobody collects
    // it.
    if (played.size() == playedKept) played.erase(played.begin());
    played.push_back(id);
}
