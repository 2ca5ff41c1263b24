// A skin is a rounded rectangle with an outline and a drop edge, drawn smoothly at any size. Images name skins just as
// they name sprites. The scene lists them under `controller: {Skins: {list: [...]}}`, each with `name`, `fillColor`,
// `outlineColor`, and `radius`, `outline` and `drop` in layout units.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

struct Skin {
    std::string name;
    Color fillColor{0, 0, 0, 0};
    Color outlineColor{0, 0, 0, 1};
    float radius = 0;
    float outline = 0;
    float drop = 0;

    void configure(Fields& fields);
};

class Skins : public Component {
public:
    // Null when there is none.
    const Skin* find(std::string_view name) const;

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;

    std::vector<Skin> list;
};

struct Sprite;

// What a picture's name stands for: a sprite, a skin, or nothing.
struct Picture {
    const Sprite* sprite = nullptr;
    const Skin* skin = nullptr;

    static Picture named(const Scene& scene, std::string_view name);
    // Reports a name that isn't empty and stands for nothing.
    static void expect(const Scene& scene, std::string_view name, ContentCheck& check);

    explicit operator bool() const { return sprite || skin; }
};
