/*
 * Finds widgets by page and child name, and tells where they are in window pixels and whether a
 * click would reach them. shownWidget is the lookup beneath pixelOf and shownPixelOf, which differ
 * in returning nothing or throwing. reachableButtons works from the placements instead, and
 * canClick searches its result.
 */
#include "playtest/screen.h"

#include "engine/render/canvas.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "interface/pages/menuparent.h"
#include "playtest/failure.h"

#include <algorithm>

namespace {

Vec2 middleOf(PixelRect rect) {
    return {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
}

} // namespace

std::string pageOf(const Object& object) {
    const menuparent* page = object.getAbove<menuparent>();
    return page ? page->name() : "";
}

Widget* shownWidget(const std::string& page, const std::string& child) {
    Widget* found = nullptr;
    for (Widget* widget : ui().widgetsOnScreen()) {
        if (widget->object().name() != child || pageOf(widget->object()) != page) continue;
        // A match with a button wins at once, even over an earlier match without one; failing
        // that, the first match is returned.
        if (widget->object().get<Button>()) return widget;
        if (!found) found = widget;
    }
    return found;
}

std::optional<Vec2> pixelOf(const std::string& page, const std::string& child) {
    const Widget* widget = shownWidget(page, child);
    return widget ? std::optional(middleOf(ui().pixelRect(*widget).value())) : std::nullopt;
}

Vec2 shownPixelOf(const std::string& page, const std::string& child) {
    const std::optional<Vec2> pixel = pixelOf(page, child);
    if (!pixel) throw Failure("\"" + child + "\" of \"" + page + "\" is not shown");
    return *pixel;
}

bool canClick(const std::string& page, const std::string& child) {
    const auto isIt = [&](const ReachableButton& button) { return button.name == child && button.page == page; };
    return std::ranges::any_of(reachableButtons(), isIt);
}

std::vector<ReachableButton> reachableButtons() {
    const std::vector<Placement> placed = ui().placements();
    const ScreenLayout screen = ui().screen();
    const Rect window = Rect::around({}, screen.layoutSize());
    std::vector<ReachableButton> found;
    // Backwards through the placements, so that the front ones come first.
    for (auto place = placed.rbegin(); place != placed.rend(); ++place) {
        const Vec2 middle = place->rect.center();
        if (!place->button || !place->button->isEnabled() || place->color.a <= 0 || !window.contains(middle)) continue;
        const Object& object = place->widget->object();
        // The middle alone is tested: a button covered there is left out even if its edges show.
        // The test uses layout units, and toPixels converts the rectangle afterwards.
        if (clickedWidget(placed, middle) == place->widget)
            found.push_back({pageOf(object), object.name(), middleOf(screen.toPixels(place->rect))});
    }
    return found;
}
