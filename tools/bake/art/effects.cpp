/*
 * Turns the picture drawn so far into a new one for a command looked up by name. Each effect reads
 * a const `Layer` and the operands of the command, and returns its own picture, so the layer is
 * left as it was. Most of the work is phrased as a function from coordinates to a pixel:
 * `Picture::from` walks a target box, and `repainted` limits the change to painted pixels.
 * Geometry effects ask where a target pixel comes from, which leaves no holes in the result. Bad
 * operands surface as exceptions from the `Operands` readers.
 */
#include "bake/art/effects.h"

#include "bake/art/brushes.h"
#include "bake/art/values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::art {

namespace {

using In = const Operands&;

// Gives 0 to 4. Diagonals don't count, and `at` yields an empty pixel outside the picture, so a
// pixel on the border has at least one open side.
int solidNeighbours(const Picture& picture, int x, int y) {
    return picture.at(x - 1, y).isSolid() + picture.at(x + 1, y).isSolid() + picture.at(x, y - 1).isSolid() +
           picture.at(x, y + 1).isSolid();
}

// Replaces each painted pixel with `change(pixel, x, y)`.
template <class Change>
Picture repainted(const Layer& layer, Change change) {
    // Results go into a separate picture, so a change that looks at neighbours sees their old
    // state and the order of the walk doesn't matter.
    return Picture::from(layer.picture.bounds(), [&](int x, int y) {
        const Pixel pixel = layer.picture.at(x, y);
        // Shadows, pending shades and empty pixels pass through untouched.
        return pixel.isPaint() ? change(pixel, x, y) : pixel;
    });
}

Picture outline(const Layer& layer, In in) {
    const Pixel color = in.size() > 0 ? in.color(0) : in.palette.color("ink0");
    // The box grows by one pixel on each side to make room for the line. A solid 3 by 3 square
    // becomes 5 by 5 with 12 outline pixels, its corners left open because they touch the square
    // only diagonally.
    return Picture::from(layer.picture.bounds().grown(1), [&](int x, int y) {
        const Pixel pixel = layer.picture.at(x, y);
        return !pixel.isPaint() && solidNeighbours(layer.picture, x, y) > 0 ? color : pixel;
    });
}

// Clears the pixels that are enclosed on all four sides: a solid 3 by 3 block loses just its
// centre.
Picture hollow(const Layer& layer, In) {
    return repainted(
        layer, [&](Pixel pixel, int x, int y) { return solidNeighbours(layer.picture, x, y) == 4 ? Pixel{} : pixel; });
}

// Light falls from the top left. In a solid 3 by 3 block the right column and bottom row darken by
// a step, the other three edge pixels lighten, and the centre keeps its colour.
Picture bevel(const Layer& layer, In in) {
    const auto open = [&](int x, int y) { return !layer.picture.at(x, y).isSolid(); };
    return repainted(layer, [&](Pixel pixel, int x, int y) {
        // The dark sides are tested first, so a pixel open both above and to the right is
        // darkened.
        const int steps = open(x + 1, y) || open(x, y + 1) ? -1 : open(x - 1, y) || open(x, y - 1) ? 1 : 0;
        return in.palette.blend(pixel, Pixel::shade(steps));
    });
}

// Columns x and `sum - 1 - x` trade places.
Picture flippedAbout(const Picture& picture, int sum) {
    // Example: columns 2 to 4 with a sum of 10 land on 5 to 7, and column 5 reads from column 10 -
    // 1 - 5 = 4.
    Box box = picture.bounds();
    box.x = sum - box.right();
    return Picture::from(box, [&](int x, int y) { return picture.at(sum - 1 - x, y); });
}

// Without an operand the sum is the extent's left plus its right edge, which maps the extent onto
// itself: in a frame from 0 to 16, column 3 goes to 12. A frame thus keeps an off-centre drawing
// in its place within the sprite.
Picture flip(const Layer& layer, In in) {
    return flippedAbout(layer.picture, in.size() > 0 ? in.whole(0) : layer.extent().x + layer.extent().right());
}

Picture flipY(const Layer& layer, In in) {
    const int sum = in.size() > 0 ? in.whole(0) : layer.extent().y + layer.extent().bottom();
    Box box = layer.picture.bounds();
    box.y = sum - box.bottom();
    return Picture::from(box, [&](int x, int y) { return layer.picture.at(x, sum - 1 - y); });
}

// Joins the picture and its reflection. With no frame the sum is twice the right edge, so the copy
// starts right beside the original: columns 0 to 4 gain 5 to 9. With a frame the sum is the
// frame's width, which reflects about the middle of a frame starting at column 0.
Picture mirror(const Layer& layer, In in) {
    const int natural = layer.frame ? layer.frame->width : 2 * layer.picture.bounds().right();
    Picture both = flippedAbout(layer.picture, in.size() > 0 ? in.whole(0) : natural);
    // The original goes on top, so its opaque paint wins where the two halves overlap.
    both.lay(layer.picture, in.palette);
    return both;
}

// Turns clockwise for positive degrees, as y points down. A centre needs both coordinates; giving
// just one throws from `number(2)`.
Picture rotate(const Layer& layer, In in) {
    const Box extent = layer.extent();
    const double centerX = in.size() > 1 ? in.number(1) : extent.x + extent.width / 2.0;
    const double centerY = in.size() > 1 ? in.number(2) : extent.y + extent.height / 2.0;
    const double sine = std::sin(in.number(0) * std::numbers::pi / 180);
    const double cosine = std::cos(in.number(0) * std::numbers::pi / 180);

    const Box& from = layer.picture.bounds();
    // The distance from the centre to the farthest corner, so a circle of this radius holds the
    // picture at any angle.
    const double radius = std::hypot(std::max(centerX - from.x, from.right() - centerX),
                                     std::max(centerY - from.y, from.bottom() - centerY));
    const Box swept = Box{floored(centerX), floored(centerY), 1, 1}.grown(floored(radius) + 1);
    // Checked up front because `turned` grows pixel by pixel and would notice its size only during
    // the walk over this box.
    Picture::refuseIfTooLarge(swept);
    Picture turned;
    swept.forEach([&](int x, int y) {
        const double dx = x + 0.5 - centerX;
        const double dy = y + 0.5 - centerY;
        // The turn run backwards, from the middle of the target pixel to the source pixel under
        // it. At 90 degrees a pixel to the right of the centre reads from the one above it.
        const Point source{floored(centerX + dx * cosine + dy * sine), floored(centerY - dx * sine + dy * cosine)};
        if (from.contains(source.x, source.y)) turned.set(x, y, layer.picture.at(source.x, source.y));
    });
    return turned;
}

// Keeps the top left corner in place and rounds the size down: 5 columns at 0.5 become 2. A factor
// of zero or below makes the target box empty, so the divisions below don't run.
Picture scale(const Layer& layer, In in) {
    const double across = in.number(0);
    const double down = in.size() > 1 ? in.number(1) : across;
    const Box& from = layer.picture.bounds();
    const Box to{from.x, from.y, floored(from.width * across), floored(from.height * down)};
    return Picture::from(to, [&](int x, int y) {
        // Samples at the middle of the target pixel. At a factor of 2, column 3 gives 3.5 / 2 =
        // 1.75 and so reads source column 1.
        return layer.picture.at(from.x + floored((x - to.x + 0.5) / across), from.y + floored((y - to.y + 0.5) / down));
    });
}

Picture move(const Layer& layer, In in) {
    Picture moved = layer.picture;
    moved.move(in.point(0));
    return moved;
}

// The box may also reach beyond the picture; what lies outside comes back empty, which adds a
// margin.
Picture crop(const Layer& layer, In in) {
    return Picture::from(in.box(), [&](int x, int y) { return layer.picture.at(x, y); });
}

// Operands come in pairs, old colours then new ones, matched step by step. An odd count throws
// when the missing partner is read.
Picture recolor(const Layer& layer, In in) {
    std::map<std::uint32_t, Pixel> swaps;
    for (std::size_t pair = 0; pair < in.size(); pair += 2) {
        const Ramp from = in.ramp(pair);
        const Ramp to = in.ramp(pair + 1);
        // A later pair overrides an earlier one for the same colour.
        for (int step = 0; step < std::ssize(from); ++step) swaps[from[step].rgb] = stepOf(to, step);
    }
    return repainted(layer, [&](Pixel pixel, int, int) {
        // Looked up once by the original colour, so two pairs can exchange a pair of colours
        // without undoing each other.
        const auto swap = swaps.find(pixel.rgb);
        if (swap == swaps.end()) return pixel;
        Pixel swapped = swap->second;
        // The opacities multiply: 128 over 128 gives 128 * 128 / 255 = 64.
        swapped.alpha = swapped.alpha * pixel.alpha / 255;
        return swapped;
    });
}

Picture fill(const Layer& layer, In in) {
    const Pixel color = in.color(0);
    return repainted(layer, [&](Pixel pixel, int, int) {
        // `blend` keeps the paint when a shadow is laid on it, so turning paint into shadow has to
        // bypass it. Shades and translucent colours do go through it and act on the paint below.
        return color.kind == Pixel::Kind::Shadow ? color : in.palette.blend(pixel, color);
    });
}

Picture fade(const Layer& layer, In in) {
    const double opacity = std::clamp(in.number(0), 0.0, 1.0);
    return repainted(layer, [&](Pixel pixel, int, int) {
        // Half of 255 rounds to 128, which still counts as solid for outlines; anything less does
        // not.
        pixel.alpha = std::lround(pixel.alpha * opacity);
        return pixel;
    });
}

Picture shadow(const Layer& layer, In in) {
    // Measured without shadows, so one that is already there doesn't widen the body.
    const Box body = layer.frame.value_or(layer.picture.paintedBounds());
    const int width = in.size() > 0 ? in.whole(0) : body.width;
    const int height = in.size() > 1 ? in.whole(1) : std::clamp(width / 4, 3, 12);
    // One pixel right of centre and straddling the bottom edge. A body of 16 by 16 at the origin
    // gets a height of 16 / 4 = 4 and an oval at (1, 13), covering rows 13 to 16.
    const Box oval{body.x + (body.width - width) / 2 + 1, body.bottom() - 1 - height / 2, width, height};
    Picture shaded = layer.picture;
    // Laid on top, yet it shows just where the picture is empty, since `blend` lets no shadow
    // cover anything.
    shaded.lay(ellipse(oval, Pixel::shadow()), in.palette);
    return shaded;
}

// Name, largest number of arguments, function. A name listed here can't be used for a shape, as
// `Library::define` refuses it.
constexpr Effect effects[] = {
    {"outline", 1, outline},
    {"hollow", 0, hollow},
    {"bevel", 0, bevel},
    {"flip", 1, flip},
    {"flipy", 1, flipY},
    {"mirror", 1, mirror},
    {"rotate", 3, rotate},
    {"scale", 2, scale},
    {"move", 2, move},
    {"crop", 4, crop},
    {"recolor", SIZE_MAX, recolor},
    {"fill", 1, fill},
    {"shadow", 2, shadow},
    {"fade", 1, fade},
};

} // namespace

// The result points into the static table and stays valid for the whole run.
const Effect* findEffect(std::string_view name) {
    for (const Effect& effect : effects)
        if (effect.name == name) return &effect;
    return nullptr;
}

} // namespace bake::art
