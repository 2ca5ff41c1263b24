/*
 * Draws words by copying letters out of two character sheets into a picture that grows as they are
 * added. A character's position in its sheet's list is also the position of its cell in each of
 * the five text rows, so the list and the rows must stay in step.
 */
#include "bake/art/lettering.h"

#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <cctype>
#include <stdexcept>

namespace bake::art {

namespace {

constexpr int letterHeight = 5;

// The characters, and their letters side by side in the same order.
struct Sheet {
    // Capitals alone; `addLetter` converts lower case before it searches.
    std::string_view characters;
    // Cells are separated by one space, so a blank is drawn with dots. A letter needs the same
    // width in all five rows, because the last row decides how far the next letter moves.
    std::string_view rows[letterHeight];
};

// clang-format off
constexpr Sheet sheets[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {
        ".#. ##. .## ##. ### ### .## #.# ### ..# #.# #.. #...# #..# .#. ##. .#. ##. .## ### #.# #.# #...# #.# #.# ###",
        "#.# #.# #.. #.# #.. #.. #.. #.# .#. ..# #.# #.. ##.## ##.# #.# #.# #.# #.# #.. .#. #.# #.# #...# #.# #.# ..#",
        "### ##. #.. #.# ##. ##. #.# ### .#. ..# ##. #.. #.#.# #.## #.# ##. #.# ##. .#. .#. #.# #.# #.#.# .#. .#. .#.",
        "#.# #.# #.. #.# #.. #.. #.# #.# .#. #.# #.# #.. #...# #..# #.# #.. ##. #.# ..# .#. #.# #.# ##.## #.# .#. #..",
        "#.# ##. .## ##. ### #.. .## #.# ### .#. #.# ### #...# #..# .#. #.. .## #.# ##. .#. ### .#. #...# #.# .#. ###"}},
    {"0123456789 .,!?'-+:/&$%_", {
        "### .#. ##. ##. #.# ### .## ### ### ### . . .. # ##. # ... ... . ..# .#.. .## #.# ...",
        "#.# ##. ..# ..# #.# #.. #.. ..# #.# #.# . . .. # ..# # ... .#. # ..# #.#. ##. ..# ...",
        "#.# .#. .#. .#. ### ##. ### .#. ### ### . . .. # .#. . ### ### . .#. .#.. .#. .#. ...",
        "#.# .#. #.. ..# ..# ..# #.# .#. #.# ..# . . .# . ... . ... .#. # #.. #.#. .## #.. ...",
        "### ### ### ##. ..# ##. ### .#. ### ##. . # #. # .#. . ... ... . #.. .#.# ##. #.# ###"}},
};
// clang-format on

// Returns the letter's width.
int addLetter(Picture& picture, int left, char character, Pixel color) {
    for (const Sheet& sheet : sheets) {
        // The cast matters: `toupper` is undefined for a negative `char`.
        const std::size_t index =
            sheet.characters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
        if (index == std::string_view::npos) continue;
        int width = 0;
        for (int y = 0; y < letterHeight; ++y) {
            const std::string_view row = split(sheet.rows[y], " ")[index];
            width = static_cast<int>(row.size());
            // Unlit pixels are set as well, so the bounds cover the full cell and a space takes up
            // room.
            for (int x = 0; x < width; ++x) picture.set(left + x, y, row[x] == '#' ? color : Pixel{});
        }
        return width;
    }
    throw std::invalid_argument(fmt::format("there is no letter for '{}'", character));
}

} // namespace

Picture lettering(std::string_view words, Pixel color) {
    Picture picture;
    int left = 0;
    // One empty column between letters: in "AB" the A fills columns 0 to 2 and B starts at 4.
    // Nothing is set in the gap after the last letter, so the width is 7. No words give an empty
    // picture.
    for (const char character : words) left += addLetter(picture, left, character, color) + 1;
    return picture;
}

} // namespace bake::art
