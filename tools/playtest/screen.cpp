#include "playtest/screen.h"

#include "engine/render/canvas.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "interface/pages/menuparent.h"
#include "playtest/failure.h"

namespace {

Vec2 middleOf(const Widget& shown) {
    const PixelRect rect = ui().pixelRect(shown).value();
    return {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
}

bool isReachable(const Widget& shown) {
    const Button* button = shown.object().get<Button>();
    return button && button->isEnabled() && ui().widgetAt(middleOf(shown)) == &shown;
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
        if (widget->object().get<Button>()) return widget;
        if (!found) found = widget;
    }
    return found;
}

std::optional<Vec2> pixelOf(const std::string& page, const std::string& child) {
    const Widget* widget = shownWidget(page, child);
    return widget ? std::optional(middleOf(*widget)) : std::nullopt;
}

Vec2 shownPixelOf(const std::string& page, const std::string& child) {
    const std::optional<Vec2> pixel = pixelOf(page, child);
    if (!pixel) throw Failure("\"" + child + "\" of \"" + page + "\" is not shown");
    return *pixel;
}

bool canClick(const std::string& page, const std::string& child) {
    const Widget* widget = shownWidget(page, child);
    return widget && isReachable(*widget);
}

std::vector<ReachableButton> reachableButtons() {
    std::vector<ReachableButton> found;
    for (const Widget* widget : ui().widgetsOnScreen())
        if (isReachable(*widget))
            found.insert(found.begin(), {pageOf(widget->object()), widget->object().name(), middleOf(*widget)});
    return found;
}
