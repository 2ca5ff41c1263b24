/*
 * Packs boxes into rows on a sheet, and turns an indexed picture into PNG bytes in memory before
 * it goes near the disk. Encoding first lets the finished bytes be compared with the file's
 * present content.
 */
#include "bake/art/sheets.h"

#include "bake/source_files.h"
#include "engine/platform/files.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace bake::art {

Point Shelves::place(int width, int height) {
    // A row starts below everything placed so far, so its tallest box sets the step down. With a
    // limit of 100, a box 50 wide after one of 60 moves to x 0. A box wider than the limit still
    // gets a place, at the start of a row.
    if (next.x > 0 && next.x + width > limit) next = {0, all.bottom()};
    const Point corner = next;
    next.x += width;
    all = all.joined({corner.x, corner.y, width, height});
    return corner;
}

void writePng(const std::filesystem::path& file, const Picture& picture, const Palette& palette, int zoom) {
    const Box& box = picture.bounds();
    const Box image{0, 0, box.width * zoom, box.height * zoom};
    std::vector<std::uint32_t> pixels;
    image.forEach(
        [&](int x, int y) { pixels.push_back(palette.toArgb(picture.at(box.x + x / zoom, box.y + y / zoom))); });
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);

    // Room for a picture that doesn't compress at all.
    std::string bytes(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    // The write position is the length of the PNG, and must be read before the stream is closed.
    bytes.resize(SDL_RWtell(memory));
    SDL_RWclose(memory);
    if (!encoded) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    writeIfChanged(file, bytes);
}

void writeIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    if (readFile(file.string()) != bytes) writeAsset(file, bytes);
}

} // namespace bake::art
