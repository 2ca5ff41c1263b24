#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/render/sprite_atlas.h"
#include "playtest/reports/reports.h"

namespace {

Json spriteNames(const Playtest&) {
    Json names = Json::array();
    for (const Sprite& sprite : engine().sprites().all()) names.push_back(sprite.name);
    return names;
}

Json soundLengths(const Playtest&) {
    Json lengths = Json::object();
    for (int id = 0; id < soundCount; ++id)
        if (const AudioSource* source = sounds().source(static_cast<Sound>(id)))
            lengths[std::to_string(id)] = source->clip()->seconds();
    return lengths;
}

Json musicLengths(const Playtest&) {
    Json lengths = Json::object();
    for (int id = 0; id < trackCount; ++id)
        if (const AudioClip* clip = music().clip(static_cast<Track>(id))) lengths[std::to_string(id)] = clip->seconds();
    return lengths;
}

} // namespace

const std::vector<Member>& contentMembers() {
    static const std::vector<Member> members{
        {"sprites", spriteNames},
        {"sounds", soundLengths},
        {"music", musicLengths},
    };
    return members;
}
