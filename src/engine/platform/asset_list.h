// The bake lists every asset with its size. Pictures and music are read only when they are first needed, so the game
// checks the list at launch: a broken installation is then reported at once, and not an hour into a career.
#pragma once

#include <string>

// From the asset folder. Each line holds a file's size and its path, and "." is the end.
inline constexpr const char* assetListFile = "assets.txt";

// Throws AssetError naming the first file that is missing or not of its size.
void verifyAssets(const std::string& assetFolder);
