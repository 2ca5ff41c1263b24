// Turns the .art sources into atlas pages and the index that SpriteAtlas reads, or into a sheet for an artist to look
// at.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

// The scenes whose plans art may follow, from the content folder.
constexpr const char* artPlansFolder = "scenes/town";

// Throws with every mistake it found, one to a line.
void bakeArt(const std::filesystem::path& sources, const std::filesystem::path& assets);

struct ArtPreview {
    std::filesystem::path sources = "content/art";
    // Sprite names with * and ?, separated by commas.
    std::string patterns;
    std::filesystem::path output;
    int zoom = 3;
    // A colour, or a sprite to tile.
    std::string ground = "lime1";
    bool bare = false; // only the first sprite, without a name or a ground
};

// Prints the mistakes it meets and draws the rest. False when there were any, or nothing to draw.
bool previewArt(const ArtPreview& preview);

} // namespace bake
