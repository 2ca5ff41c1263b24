/*
 * Draws its words as tinted masks, from back to front: shadow, outline, face and then the caret.
 * styleAt turns layout units into pixels, the painter supplies the picture for those words in that
 * style, and draw aligns it in the widget's rectangle.
 */
#include "engine/ui/label.h"

#include "engine/scene/fields.h"
#include "engine/ui/painter.h"

namespace {

// All as shares of the font size.
constexpr float outlineShare = 0.08F;
constexpr float caretShare = 0.08F;
constexpr float shadowShare = 0.08F;

// Where something starts that is put at the start (0), in the middle (1) or at the end (2) of the room.
int startIn(int start, int room, int length, int position) {
    return start + (room - length) * position / 2;
}

} // namespace

void Label::configure(Fields& fields) {
    Widget::configure(fields);
    fields.read("text", words);
    fields.read("fontSize", fontSize);
    fields.read("bold", bold);
    fields.read("align", align);
    fields.read("valign", valign);
    fields.read("wrap", wrap);
    fields.read("shadowColor", shadowColor);
    fields.read("outlineColor", outlineColor);
}

// Font size and a visible outline are at least one pixel, however small the scale. An outline
// colour without alpha gives an outline of 0, for which the painter makes no rim.
TextStyle Label::styleAt(float pixelsPerUnit) const {
    const int pixels = std::max(1, ScreenLayout::whole(fontSize * pixelsPerUnit));
    return {.fontSize = pixels,
            .width = ScreenLayout::whole(size().x * pixelsPerUnit),
            .height = ScreenLayout::whole(size().y * pixelsPerUnit),
            .outline = outlineColor.a > 0 ? std::max(1, ScreenLayout::whole(pixels * outlineShare)) : 0,
            .align = align,
            .bold = bold,
            .wrap = wrap};
}

void Label::draw(Painter& painter, const Placement& place) const {
    // Empty text still goes on if it has a caret. A vertical scale of 0 would show nothing and is
    // a divisor below.
    if ((words.empty() && !caret) || place.scale.y == 0) return;
    const TextStyle style = styleAt(painter.screen().scale() * std::abs(place.scale.y));
    const TextPicture& text = painter.text(words, style);

    // Text is rasterised for the vertical scale alone, and the horizontal one only squeezes the
    // finished picture. A turning card thus keeps one picture: at a scale of 0.5 by 1 a block 100
    // wide is drawn 50 wide.
    const float narrowing = std::abs(place.scale.x / place.scale.y);
    const auto narrowed = [&](int length) { return ScreenLayout::whole(length * narrowing); };
    const PixelRect box = painter.screen().toPixels(place.rect);
    // The block is aligned without its margin, which then hangs outside: a block of 100 centred in
    // 200 with a margin of 10 starts its picture at 40.
    const PixelRect to{startIn(box.x, box.width, narrowed(text.block.width), static_cast<int>(align)) -
                           narrowed(text.margin),
                       startIn(box.y, box.height, text.block.height, static_cast<int>(valign)) - text.margin,
                       narrowed(text.block.width + 2 * text.margin), text.block.height + 2 * text.margin};

    if (shadowColor.a > 0) {
        PixelRect below = to;
        below.y += std::max(1, ScreenLayout::whole(style.fontSize * shadowShare));
        // The rim, where there is one, includes the outline, so the shadow falls from the whole
        // outlined shape.
        painter.drawMask(text.rim ? text.rim : text.face, below, shadowColor.withAlpha(shadowColor.a * place.color.a));
    }
    if (text.rim) painter.drawMask(text.rim, to, outlineColor.withAlpha(outlineColor.a * place.color.a));
    painter.drawMask(text.face, to, place.color);
    if (caret) {
        const int bar = std::max(1, ScreenLayout::whole(style.fontSize * caretShare));
        // Taking the margin off leads back to the block's end, and the caret stands one bar's
        // width beyond it, as tall as all the lines.
        painter.fill({to.x + to.width - text.margin + bar, to.y + text.margin, bar, text.block.height}, place.color);
    }
}
