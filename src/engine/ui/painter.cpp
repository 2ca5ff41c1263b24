/*
 * Stands between the widgets and the canvas: it keeps the clip in layout units, builds skins from
 * flat bars and corner textures, and turns text into masks to be tinted. Corners and texts come
 * from caches, which rasterise through the current canvas on a miss. begin must come before any
 * drawing, as it sets the canvas, and finish closes the frame for the clip and both caches.
 */
#include "engine/ui/painter.h"

#include <utility>

namespace {

constexpr std::size_t textBudgetBytes = 2 << 20;
constexpr std::size_t cornerBudgetBytes = 256 << 10;

Color tinted(std::uint32_t argb, Color tint) {
    const Color color = Color::argb(argb);
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

} // namespace

Painter::Painter(const std::string& assetFolder)
    : typeface(assetFolder), texts(textBudgetBytes), corners(cornerBudgetBytes) {}

void Painter::begin(Canvas& canvas, const ScreenLayout& screen) {
    target = &canvas;
    layout = screen;
}

void Painter::finish() {
    setClip(std::nullopt);
    texts.finishPicture();
    corners.finishPicture();
}

void Painter::setClip(const std::optional<Rect>& area) {
    // An unchanged area never reaches the canvas, so the canvas's clip must change only through
    // here, or the two would disagree.
    if (std::exchange(clip, area) == area) return;
    target->setClip(area ? std::optional(layout.toPixels(*area)) : std::nullopt);
}

bool Painter::narrowClip(const Rect& area) {
    // Without a clip the area meets itself and becomes the clip. It stays in force even when the
    // answer is false.
    setClip(intersection(clip.value_or(area), area));
    return !layout.toPixels(*clip).isEmpty();
}

void Painter::drawSkin(const Skin& skin, const Placement& place, ButtonState state) {
    PixelRect box = layout.toPixels(place.rect);
    if (box.isEmpty()) return;
    const SkinShape shape = SkinShape::of(skin, state, layout.scale() * std::abs(place.scale.y), box);
    const Color face = tinted(shape.fill, place.color);
    const Color rim = tinted(shape.rim, place.color);
    const int radius = shape.radius;
    const int line = shape.outline;
    // The foot is the lower outline together with the drop, both in the rim's colour: an outline
    // of 2 and a drop of 4 make 6.
    const int foot = line + shape.drop;

    // The bars meet but never overlap, so a translucent tint isn't blended twice. In a box 100 by
    // 40 with a radius of 10 and the foot above, the middle is 80 wide and its face 40 - 2 - 6 =
    // 32 high.
    const int middle = box.width - 2 * radius;
    fill({box.x + radius, box.y, middle, line}, rim);
    fill({box.x + radius, box.y + line, middle, box.height - line - foot}, face);
    fill({box.x + radius, box.y + box.height - foot, middle, foot}, rim);

    // What is left between the upper and lower corners, here 40 - 20 - 4 = 16.
    const int side = box.height - 2 * radius - shape.drop;
    fill({box.x, box.y + radius, line, side}, rim);
    fill({box.x + line, box.y + radius, radius - line, side}, face);
    fill({box.x + box.width - radius, box.y + radius, radius - line, side}, face);
    fill({box.x + box.width - line, box.y + radius, line, side}, rim);

    if (radius > 0) drawCorners(shape, box, place.color);
}

// The texture holds just the four corners, pushed together. The lower ones are taller by the drop:
// a radius of 10 and a drop of 4 give 20 by 24 pixels, with upper corners 10 high and lower ones
// 14.
void Painter::drawCorners(const SkinShape& shape, const PixelRect& box, Color tint) {
    const int radius = shape.radius;
    const int lower = radius + shape.drop;
    const auto rasterise = [&] { return target->upload(shape.cornerPixels().data(), {2 * radius, radius + lower}); };
    const Texture& texture = corners.get(shape, rasterise);
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const PixelRect from{right ? radius : 0, bottom ? radius : 0, radius, bottom ? lower : radius};
            const PixelRect to{right ? box.x + box.width - radius : box.x, bottom ? box.y + box.height - lower : box.y,
                               from.width, from.height};
            target->drawPart(texture, from, to, {tint});
        }
    }
}

const TextPicture& Painter::text(const std::string& words, const TextStyle& style) {
    return texts.get({words, style}, [&] {
        const auto upload = [&](const Coverage& shape) { return target->uploadMask(shape.values.data(), shape.size); };
        const TextLayout lines = typeface.layOut(words, style);
        // Leaves room for the outline to grow and for glyphs that reach out of the block: a font
        // size of 40 with an outline of 3 gives 8 + 3 + 1 = 12. It goes by the size the layout
        // settled on, which may be smaller than the style's.
        const int margin = lines.fontSize / 5 + style.outline + 1;
        const Coverage coverage = typeface.render(lines, style.align, margin);
        return TextPicture{upload(coverage), style.outline > 0 ? upload(coverage.grown(style.outline)) : Texture(),
                           lines.block, margin};
    });
}

void Painter::drawMask(const Texture& mask, const PixelRect& to, Color color) {
    target->drawPart(mask, mask.whole(), to, {color});
}
