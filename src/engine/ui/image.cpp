/*
 * Draws a named sprite or skin into the rectangle that its placement gives. configure and
 * setSprite look the name up once and keep the picture; draw may replace it with the one for the
 * button's state, then hands a skin to the painter or fits a sprite itself. A partial fill and the
 * fits that spill over work by narrowing the painter's clip, which stays narrowed when draw
 * returns.
 */
#include "engine/ui/image.h"

#include "engine/platform/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/painter.h"

namespace {

// Even pixels are worth a picture up to this much smaller than asked for.
constexpr float smallestShare = 0.8F;

float crispZoom(float wanted) {
    const float whole = std::floor(wanted + 0.02F);
    return whole >= wanted * smallestShare ? whole : wanted;
}

Vec2 sizeOf(const Sprite& sprite) {
    return {static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
}

PixelRect centredIn(const PixelRect& box, Vec2 size) {
    const int width = ScreenLayout::whole(size.x);
    const int height = ScreenLayout::whole(size.y);
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

// Here border is in sprite pixels and rim in screen pixels. A sprite 16 wide with a border of 4,
// drawn 100 wide with a rim of 12, is cut at 0, 4, 12, 16 and lands at 0, 12, 88, 100.
void drawSliced(Canvas& canvas, const Sprite& sprite, const PixelRect& box, int border, int rim, Color color) {
    const std::array fromX{0, border, sprite.width - border, sprite.width};
    const std::array fromY{0, border, sprite.height - border, sprite.height};
    const std::array toX{box.x, box.x + rim, box.x + box.width - rim, box.x + box.width};
    const std::array toY{box.y, box.y + rim, box.y + box.height - rim, box.y + box.height};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            canvas.drawPart(sprite, {fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]},
                            {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]}, {color});
}

// Draws whole tiles, so the last row and column may run past the box; the caller has to clip. The
// zoom must be at least 1, or the loops would not advance.
void drawTiled(Canvas& canvas, const Sprite& sprite, const PixelRect& box, int zoom, Color color) {
    for (int y = 0; y < box.height; y += sprite.height * zoom)
        for (int x = 0; x < box.width; x += sprite.width * zoom)
            canvas.draw(sprite, {box.x + x, box.y + y, sprite.width * zoom, sprite.height * zoom}, {color});
}

} // namespace

void Image::configure(Fields& fields) {
    Widget::configure(fields);
    fields.read("sprite", name);
    fields.read("fit", fit);
    fields.read("pixelScale", pixelScale);
    fields.read("border", border);
    fields.read("fill", fill);
    fields.read("fillFrom", fillFrom);
    picture = Picture::named(scene(), name);
}

void Image::check(ContentCheck& check) const {
    Picture::expect(scene(), name, check);
}

void Image::setSprite(std::string_view spriteName) {
    // Setting the same name again costs a comparison, and a missing sprite isn't logged anew by
    // each call.
    if (name == spriteName) return;
    name = spriteName;
    picture = Picture::named(scene(), name);
    if (!picture && !name.empty()) logLine("sprite not found: " + name);
}

void Image::setFillAmount(float amount) {
    // Anything not above 0, NaN included, becomes 0.
    fill = amount > 0 ? std::min(amount, 1.0F) : 0;
}

Vec2 Image::naturalSize() const {
    return picture.sprite ? sizeOf(*picture.sprite) * pixelScale : Vec2{};
}

// Cuts the empty share off the side opposite fillFrom: at a fill of 0.25 from the left, a
// rectangle 200 wide loses 150 at its right. Y grows upwards, so filling from the bottom lowers
// max.y.
Rect Image::filledPart(const Rect& whole) const {
    Rect part = whole;
    const Vec2 empty = whole.size() * (1 - fill);
    switch (fillFrom) {
    case FillFrom::Left: part.max.x -= empty.x; break;
    case FillFrom::Right: part.min.x += empty.x; break;
    case FillFrom::Bottom: part.max.y -= empty.y; break;
    case FillFrom::Top: part.min.y += empty.y; break;
    }
    return part;
}

void Image::draw(Painter& painter, const Placement& place) const {
    if (fill < 1 && !painter.narrowClip(filledPart(place.rect))) return;
    const Picture forState = place.button ? Picture::named(scene(), place.button->stateSprite()) : Picture{};
    const Picture& shown = forState ? forState : picture;
    if (shown.skin) {
        // A picture made for the button's state already shows it, so the skin is then drawn as
        // normal.
        const bool showsState = place.button && !forState;
        painter.drawSkin(*shown.skin, place, showsState ? place.button->state() : ButtonState::Normal);
    } else if (shown.sprite) {
        Placement dimmed = place;
        // A sprite can't change its shape as a skin can, so without a picture for the state a
        // disabled button's sprite is drawn at half its alpha.
        if (place.button && !forState && !place.button->isEnabled()) dimmed.color.a *= Placement::disabledAlpha;
        drawSprite(painter, *shown.sprite, dimmed);
    }
}

void Image::drawSprite(Painter& painter, const Sprite& sprite, const Placement& place) const {
    Canvas& canvas = painter.canvas();
    const PixelRect box = painter.screen().toPixels(place.rect);
    // The signs of the scale become flips, and only its size goes into the measurements below.
    const DrawStyle style{place.color, place.scale.x < 0, place.scale.y < 0, object().rotation()};
    const Vec2 scale{std::abs(place.scale.x), std::abs(place.scale.y)};
    // The zoom at which the sprite would just fill the unscaled widget along each axis: 100 units
    // at a screen scale of 2 give a sprite of 50 pixels a room of 4. The smaller axis fits it
    // whole, the larger covers. The object's scale is multiplied in afterwards, so animating it
    // doesn't make crispZoom jump between steps.
    const Vec2 room = localRect().size() * painter.screen().scale() / sizeOf(sprite);
    const int tileZoom = std::max(1, ScreenLayout::whole(pixelScale * painter.screen().scale()));

    if ((fit == Fit::Cover || fit == Fit::Tiled) && !painter.narrowClip(place.rect)) return;
    switch (fit) {
    case Fit::Pixels:
        return canvas.draw(sprite, centredIn(box, sizeOf(sprite) * scale * crispZoom(std::min(room.x, room.y))), style);
    case Fit::Stretch: return canvas.draw(sprite, box, style);
    case Fit::Cover:
        return canvas.draw(sprite, centredIn(box, sizeOf(sprite) * scale * std::max(room.x, room.y)), style);
    case Fit::Sliced:
        // Half the box is the limit, so that opposite rims never overlap: a border of 4 at zoom 3
        // wants 12, but a box 20 wide allows 10.
        return drawSliced(canvas, sprite, box, border, std::min({border * tileZoom, box.width / 2, box.height / 2}),
                          place.color);
    case Fit::Tiled: return drawTiled(canvas, sprite, box, tileZoom, place.color);
    }
}
