// Every baked sprite by name, and the image files (pages) that hold their pixels.
#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <string_view>
#include <vector>

class SpriteAtlas {
public:
    // From the asset folder.
    static constexpr const char* indexFile = "sprites/index.txt";

    SpriteAtlas() = default;
    // Reads the index that the bake wrote. Throws AssetError when it is missing or damaged.
    explicit SpriteAtlas(const std::string& assetFolder);

    // Null when there is none. Sprites stay where they are for as long as the atlas lives.
    const Sprite* find(std::string_view name) const;
    const std::vector<Sprite>& all() const { return sprites; }
    const std::vector<std::string>& pageFiles() const { return pages; }

private:
    std::vector<Sprite> sprites; // sorted by name
    std::vector<std::string> pages;
};
