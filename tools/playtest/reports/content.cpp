/*
 * Turns the game's material, such as texts, page widgets, sprites, clip lengths and things for
 * sale, into JSON that can be asked for by name. The readers share one signature, take their data
 * from the game's global registries and leave the Playtest argument unused. contentMembers pairs
 * them with their names in one table. They keep nothing between calls, so a result is a copy as of
 * that moment.
 */
#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/text/texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/template.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "playtest/reports/reports.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/house/house.h"
#include "town/plots/plots.h"

namespace {

Json textEntries(const Playtest&) {
    // Keyed by iname, so a later entry with the same iname replaces the earlier one.
    Json entries = Json::object();
    for (const textholder& entry : texts().entries())
        entries[entry.iname] = {{"iname", entry.iname},
                                {"charport", entry.charport},
                                {"charportalt", entry.charportalt},
                                {"displayimage", entry.displayimage},
                                {"maintext", entry.maintext},
                                {"alttext", entry.alttext},
                                {"tags", entry.tags},
                                {"notes", entry.notes},
                                {"keylink", entry.keylink}};
    return entries;
}

Json pageChildren(const Playtest&) {
    Json all = Json::object();
    for (const menuparent* page : pages().all()) {
        // The empty array goes in first, so a page without widgets shows up as [] and isn't
        // missing. The reference serves this turn of the loop alone, as adding the next page may
        // move the stored values.
        Json& names = all[page->name()] = Json::array();
        for (const auto& [name, widget] : page->widgets()) names.push_back(name);
    }
    return all;
}

Json focusOptions(const Playtest&) {
    Json all = Json::object();
    for (const auto& [name, group] : feature<FocusGroups>().ControlSelectMenus) {
        Json& ids = all[name] = Json::array();
        for (const ControlSelectSub* option : group->OptionList) ids.push_back(option->idname);
    }
    return all;
}

Json spriteNames(const Playtest&) {
    Json names = Json::array();
    for (const Sprite& sprite : engine().sprites().all()) names.push_back(sprite.name);
    return names;
}

Json soundLengths(const Playtest&) {
    Json lengths = Json::object();
    // Ids without a source are skipped, so the keys can have gaps: with sources for 0 and 2 alone,
    // the result holds "0" and "2".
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

Json warpNames(const Playtest&) {
    Json byArea = Json::object();
    for (const restholder* area : areas().AllInteriors) {
        Json& names = byArea[area->name] = Json::array();
        for (const AreaWarp* warp : area->Positions) names.push_back(warp->object().name());
    }
    return byArea;
}

Json plotIds(const Playtest&) {
    Json ids = Json::array();
    for (const forsalesign* plot : plots().NHZones) ids.push_back(plot->UniqueLandID);
    return ids;
}

Json plotObjects(const Playtest&) {
    Json all = Json::array();
    for (const Template* entry : plots().AllNHCustomObjects) {
        // The result of get is followed without a check, so this list must hold templates that
        // carry an NHCObject.
        const NHCObject& thing = *entry->get<NHCObject>();
        all.push_back({{"id", thing.InternalName}, {"kind", nameOf(thing.MainTag)}, {"cost", thing.BuyCost}});
    }
    return all;
}

Json furniture(const Playtest&) {
    Json all = Json::array();
    for (const Template* entry : house().AllHouseCustumObjects) {
        const HouseCustumObject& piece = *entry->get<HouseCustumObject>();
        all.push_back({{"id", piece.uniqueid}, {"kind", nameOf(piece.MyType)}, {"cost", piece.Cost}});
    }
    return all;
}

} // namespace

const std::vector<Member>& contentMembers() {
    // Built on the first call and kept for the rest of the run, so callers may hold on to the
    // reference. A new reader needs a row here to be found by name.
    static const std::vector<Member> members{
        {"texts", textEntries},   {"pages", pageChildren},       {"focus_groups", focusOptions},
        {"sprites", spriteNames}, {"sounds", soundLengths},      {"music", musicLengths},
        {"plots", plotIds},       {"plot_objects", plotObjects}, {"furniture", furniture},
        {"areas", warpNames},
    };
    return members;
}
