// The palette that art and scenes share. Each line is a colour's red, green and blue parts and its name, under a
// heading that paint programs expect.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace bake {

// From the content folder.
constexpr const char* paletteFile = "art/palette.gpl";

// 0xRRGGBB by name.
using ColorNames = std::map<std::string, std::uint32_t, std::less<>>;

// White and black are always there. Throws ContentError.
ColorNames readColorNames(std::string_view palette);

} // namespace bake
