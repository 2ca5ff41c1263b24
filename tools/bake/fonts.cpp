/*
 * Creates the font folder if needed and copies two fonts and their licence into it, replacing a
 * copy only when its source is newer.
 */
#include "bake/fonts.h"

namespace bake {

void copyFonts(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    const fs::path folder = assets / fontFolder;
    fs::create_directories(folder);
    for (const char* font : {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"})
        fs::copy_file(fs::path(DEDEZODA_FONT_FOLDER) / font, folder / font, fs::copy_options::update_existing);
    fs::copy_file(DEDEZODA_FONT_LICENSE, folder / "LICENSE.txt", fs::copy_options::update_existing);
}

} // namespace bake
