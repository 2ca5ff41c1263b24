// The bake lists every asset with its size and checksum, but for the fonts, which are the system's and are read whole
// when they are opened at launch. Pictures and sounds are read only when they are first needed, so the game checks the
// list at launch: a broken installation is then reported at once, and not in the middle of a delivery an hour into a
// career.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// From the asset folder. Each line holds a file's size, its checksum in hexadecimal and its path, and the last line is
// "." with the checksum of all the lines above it.
inline constexpr const char* assetListFile = "assets.txt";

std::string assetListLine(std::uintmax_t size, std::uint32_t checksum, std::string_view path);
// The lines with the line that ends them.
std::string endedAssetList(std::string lines);

// Throws AssetError naming the list when any line of it is damaged, or else the first file that is missing, not of its
// size or not of its checksum.
void verifyAssets(const std::string& assetFolder);
