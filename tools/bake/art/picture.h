// A picture being drawn. It lies anywhere on an endless sheet, with y down, and grows to hold what is put on it.
#pragma once

#include "bake/art/palette.h"

#include <optional>

namespace bake::art {

struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    Box grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Box joined(const Box& other) const;

    template <class Visit>
    void forEach(Visit visit) const {
        for (int row = y; row < bottom(); ++row)
            for (int column = x; column < right(); ++column) visit(column, row);
    }

    friend bool operator==(const Box&, const Box&) = default;
};

enum class Laying { OnTop, Over, Under, Erase };

class Picture {
public:
    Picture() = default;
    explicit Picture(const Box& bounds);
    // Throws std::invalid_argument, as making or growing a picture to that size does.
    static void refuseIfTooLarge(const Box& box);

    // The picture in which each pixel of the box is `pixelAt(x, y)`.
    template <class PixelAt>
    static Picture from(const Box& box, PixelAt pixelAt) {
        Picture picture(box);
        box.forEach([&](int x, int y) { picture.set(x, y, pixelAt(x, y)); });
        return picture;
    }

    // Empty pixels count, so that a grid keeps its margins.
    const Box& bounds() const { return area; }
    // The tight box around its paint, with or without its shadow.
    Box paintedBounds(bool withShadow = false) const;

    Pixel at(int x, int y) const { return area.contains(x, y) ? pixels[indexOf(x, y)] : Pixel{}; }
    void set(int x, int y, Pixel pixel);
    void move(Point by);
    void lay(const Picture& other, const Palette& palette, Laying laying = Laying::OnTop);

private:
    std::size_t indexOf(int x, int y) const { return (y - area.y) * area.width + x - area.x; }
    void growTo(const Box& box);

    Box area;
    std::vector<Pixel> pixels;
};

} // namespace bake::art
