#include "engine/render/sprite_atlas.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <sstream>

namespace {

// After a sprite's name come its place and size on the page; its pivot, and its body's corner and size, in pixels from
// its top left corner; and whether it is opaque.
bool readNumbers(std::istream& index, Sprite& sprite) {
    Vec2 pivot;
    Vec2 corner;
    Vec2 size;
    index >> sprite.x >> sprite.y >> sprite.width >> sprite.height >> pivot.x >> pivot.y >> corner.x >> corner.y >>
        size.x >> size.y >> sprite.opaque;
    const auto fromPivot = [&](Vec2 pixel) { return Vec2{pixel.x - pivot.x, pivot.y - pixel.y}; };
    const Vec2 farCorner{static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    sprite.picture = Rect::between(fromPivot({}), fromPivot(farCorner));
    sprite.body = Rect::between(fromPivot(corner), fromPivot(corner + size));
    return !index.fail();
}

} // namespace

// In the index, "@" and a file name start a page, and "." is the end.
SpriteAtlas::SpriteAtlas(const std::string& assetFolder) {
    const std::string path = assetFolder + '/' + indexFile;
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    std::istringstream index(readAsset(path));
    std::string word;
    while (index >> word && word != ".") {
        if (word == "@" && index >> word) {
            pages.push_back(folder + word);
            if (!fileExists(pages.back())) throw AssetError("cannot read the picture " + pages.back());
            continue;
        }
        Sprite& sprite = sprites.emplace_back();
        sprite.name = word;
        sprite.page = static_cast<int>(pages.size()) - 1;
        if (pages.empty() || !readNumbers(index, sprite)) break;
    }
    if (word != ".") throw AssetError(path + " is damaged");
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
}

const Sprite* SpriteAtlas::find(std::string_view name) const {
    const auto found = std::lower_bound(sprites.begin(), sprites.end(), name,
                                        [](const Sprite& sprite, std::string_view key) { return sprite.name < key; });
    return found != sprites.end() && found->name == name ? &*found : nullptr;
}
