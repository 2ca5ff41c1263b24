// Putting many pictures on one sheet, and saving a sheet as a PNG file.
#pragma once

#include "bake/art/picture.h"

#include <filesystem>

namespace bake::art {

// Hands out places in rows, from left to right and then downwards.
class Shelves {
public:
    explicit Shelves(int rowWidth) : limit(rowWidth) {}

    Point place(int width, int height);
    // The box around every place handed out.
    const Box& used() const { return all; }

private:
    int limit;
    Point next;
    Box all;
};

// Leaves a file alone that already holds this picture.
void writePng(const std::filesystem::path& file, const Picture& picture, const Palette& palette, int zoom = 1);
void writeIfChanged(const std::filesystem::path& file, std::string_view bytes);

} // namespace bake::art
