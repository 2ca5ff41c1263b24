/*
 * Reads the palette line by line into a map that starts with white and black, and throws at the
 * first bad line with its number, counted from 1.
 */
#include "bake/palette_file.h"

#include "bake/content_error.h"
#include "bake/source_files.h"

#include <sstream>

namespace bake {

ColorNames readColorNames(std::string_view palette) {
    ColorNames names{{"white", 0xffffff}, {"black", 0}};
    int number = 0;
    for (const std::string& line : linesOf(palette)) {
        ++number;
        const auto fail = [&](const std::string& problem) {
            throw ContentError(std::string("content/") + paletteFile, number, problem);
        };
        std::istringstream words(line);
        std::uint32_t red = 0;
        std::uint32_t green = 0;
        std::uint32_t blue = 0;
        std::string name;
        if (!(words >> red)) continue; // the heading, or a comment
        // The three numbers joined by OR exceed 255 exactly when one of them does.
        if (!(words >> green >> blue >> name) || (red | green | blue) > 255)
            fail("expected three numbers from 0 to 255 and a name");
        // 255 128 0 becomes 0xff8000. Naming a colour "white" or "black" fails too, since both are
        // already in the map.
        if (!names.emplace(name, red << 16 | green << 8 | blue).second) fail("there are two colours \"" + name + "\"");
    }
    return names;
}

} // namespace bake
