/*
 * Draws and answers questions from the same back to front list of placements, which is worked out
 * anew for each request, so answers follow the panels as they are at that moment. Window pixels
 * and layout units are converted through `screen`.
 */
#include "engine/ui/ui.h"

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"

namespace {

bool hasArea(const Rect& rect) {
    return rect.size().x > 0 && rect.size().y > 0;
}

} // namespace

Ui::Ui(Engine& engine) : owner(engine), painter(std::make_unique<Painter>(engine.assetFolder())) {}

// Defined here because `Painter` is only declared in the header, and its owning pointer needs the
// whole type to delete it.
Ui::~Ui() = default;

ScreenLayout Ui::screen() const {
    const PixelSize size = owner.canvas().size();
    // At least one pixel each way keeps the scale above zero, as `ScreenLayout` divides by it.
    return {{static_cast<float>(std::max(1, size.width)), static_cast<float>(std::max(1, size.height))}};
}

void Ui::followScreen() {
    const Vec2 size = screen().layoutSize();
    // Compares layout units, not pixels: going from 1280x720 to 2560x1440 leaves the size at
    // 1280x720, and no anchor has to move.
    if (std::exchange(anchoredTo, size) == size) return;
    for (Anchor* anchor : anchors) anchor->follow();
}

void Ui::handlePointers() {
    // Must come before routing, so that clicks after a resize meet the widgets at their new
    // places.
    followScreen();
    router.route(owner.input());
}

void Ui::draw(Canvas& canvas) {
    painter->begin(canvas, screen());
    for (const Placement& place : placements()) {
        if (place.color.a <= 0 || (place.clip && !hasArea(*place.clip))) continue;
        painter->setClip(place.clip);
        place.widget->draw(*painter, place);
    }
    painter->finish();
}

void Ui::forgetTextures() {
    painter = std::make_unique<Painter>(owner.assetFolder());
}

bool Ui::isTouched(const Object& object) const {
    return std::any_of(touches().begin(), touches().end(), [&](const Touch& touch) { return touch.over == &object; });
}

std::vector<Widget*> Ui::widgetsOnScreen() const {
    // The layout's origin is the window's centre, hence a rectangle around zero. It also stands in
    // for the clip of widgets that have none.
    const Rect window = Rect::around({}, screen().layoutSize());
    std::vector<Widget*> seen;
    for (const Placement& place : placements())
        if (place.color.a > 0 && place.rect.overlaps(intersection(place.clip.value_or(window), window)))
            seen.push_back(place.widget);
    return seen;
}

bool Ui::isOnScreen(const Widget& widget) const {
    const std::vector<Widget*> seen = widgetsOnScreen();
    return std::find(seen.begin(), seen.end(), &widget) != seen.end();
}

std::optional<PixelRect> Ui::pixelRect(const Widget& widget) const {
    for (const Placement& place : placements())
        if (place.widget == &widget) return screen().toPixels(place.rect);
    return std::nullopt;
}

Widget* Ui::widgetAt(Vec2 pixel) const {
    return clickedWidget(placements(), screen().toLayout(pixel));
}

TextLayout Ui::layOut(const Label& label) const {
    // The style depends on the window's scale, so a label that fits now may not fit after a
    // resize.
    return painter->fonts().layOut(label.text(), label.styleAt(screen().scale()));
}

bool Ui::textFits(const Label& label) const {
    return layOut(label).fits;
}

Ui& ui() {
    return engine().ui();
}
