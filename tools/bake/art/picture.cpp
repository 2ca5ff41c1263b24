/*
 * Stores pixels row by row for the box `area` and reallocates when something lands outside it.
 * Coordinates are those of the sheet, and `indexOf` turns them into an offset from the box's
 * corner. `lay` merges pictures pixel by pixel, with the palette deciding each result.
 */
#include "bake/art/picture.h"

#include <algorithm>
#include <stdexcept>

namespace bake::art {

namespace {

// Limits each side; a side of exactly this length is allowed.
constexpr int largestSide = 2048;

Pixel laid(Pixel old, Pixel fresh, const Palette& palette, Laying laying) {
    switch (laying) {
    case Laying::OnTop: return palette.blend(old, fresh);
    // Paints over what exists, but not on gaps or shadows.
    case Laying::Over: return old.isEmpty() || old.kind == Pixel::Kind::Shadow ? old : palette.blend(old, fresh);
    // The arguments trade places, so the old pixel is the one on top.
    case Laying::Under: return palette.blend(fresh, old);
    case Laying::Erase: break;
    }
    return {};
}

} // namespace

Box Box::joined(const Box& other) const {
    // An empty box is ignored, or its corner at the origin would stretch the result.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Picture::Picture(const Box& bounds) {
    if (bounds.isEmpty()) return;
    refuseIfTooLarge(bounds);
    area = bounds;
    pixels.resize(area.width * area.height);
}

void Picture::refuseIfTooLarge(const Box& box) {
    if (std::max(box.width, box.height) > largestSide) throw std::invalid_argument("the picture is too large");
}

Box Picture::paintedBounds(bool withShadow) const {
    Box painted;
    area.forEach([&](int x, int y) {
        const Pixel pixel = at(x, y);
        if (pixel.isPaint() || (withShadow && pixel.kind == Pixel::Kind::Shadow))
            painted = painted.joined({x, y, 1, 1});
    });
    return painted;
}

// Even an empty pixel set outside the box enlarges it.
void Picture::set(int x, int y, Pixel pixel) {
    if (!area.contains(x, y)) growTo({x, y, 1, 1});
    pixels[indexOf(x, y)] = pixel;
}

// Just the box shifts; pixels are stored relative to its corner and stay put.
void Picture::move(Point by) {
    area.x += by.x;
    area.y += by.y;
}

void Picture::lay(const Picture& other, const Palette& palette, Laying laying) {
    // Room is made once for the whole of `other`. `Over` and `Erase` affect existing pixels only,
    // so they don't grow the picture, and the test below skips what falls outside.
    if (laying == Laying::OnTop || laying == Laying::Under) growTo(other.area);
    other.area.forEach([&](int x, int y) {
        const Pixel fresh = other.at(x, y);
        if (!fresh.isEmpty() && area.contains(x, y)) set(x, y, laid(at(x, y), fresh, palette, laying));
    });
}

void Picture::growTo(const Box& box) {
    const Box grown = area.joined(box);
    if (grown == area) return;
    // Throws if the new size is too large, before this picture has changed.
    Picture larger(grown);
    // Copied a row at a time because the row length differs between the two.
    for (int y = area.y; y < area.bottom(); ++y)
        std::copy_n(&pixels[indexOf(area.x, y)], area.width, &larger.pixels[larger.indexOf(area.x, y)]);
    *this = std::move(larger);
}

} // namespace bake::art
