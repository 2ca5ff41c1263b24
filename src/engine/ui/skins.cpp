/*
 * Reads the scene's skins and resolves picture names against sprites first and skins second, so a
 * sprite hides a skin of the same name.
 */
#include "engine/ui/skins.h"

#include "engine/render/sprite_atlas.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

void Skin::configure(Fields& fields) {
    fields.require("name", name);
    fields.read("fillColor", fillColor);
    fields.read("outlineColor", outlineColor);
    fields.read("radius", radius);
    fields.read("outline", outline);
    fields.read("drop", drop);
}

void Skins::configure(Fields& fields) {
    fields.read("list", list);
}

void Skins::check(ContentCheck& check) const {
    // `find` returns the first match, so a later skin of the same name gets another address than
    // its own and is reported. This needs the loop to go by reference.
    for (const Skin& skin : list)
        if (find(skin.name) != &skin) check.report("two skins are named " + skin.name);
}

// The result points into `list` and is good only while that stays unchanged.
const Skin* Skins::find(std::string_view name) const {
    for (const Skin& skin : list)
        if (skin.name == name) return &skin;
    return nullptr;
}

Picture Picture::named(const Scene& scene, std::string_view name) {
    if (name.empty()) return {};
    if (const Sprite* sprite = scene.sprites().find(name)) return {.sprite = sprite};
    const auto* skins = scene.controller().get<Skins>();
    return {.skin = skins ? skins->find(name) : nullptr};
}

void Picture::expect(const Scene& scene, std::string_view name, ContentCheck& check) {
    check.expect(name.empty() || named(scene, name), "sprite or skin", name);
}
