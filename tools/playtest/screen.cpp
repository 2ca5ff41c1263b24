#include "playtest/screen.h"

#include "engine/render/canvas.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "interface/pages/menuparent.h"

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
    const std::optional<PixelRect> rect = widget ? ui().pixelRect(*widget) : std::nullopt;
    if (!rect) return std::nullopt;
    return Vec2{rect->x + rect->width / 2.0F, rect->y + rect->height / 2.0F};
}

bool canClick(const std::string& page, const std::string& child) {
    const Widget* widget = shownWidget(page, child);
    const Button* button = widget ? widget->object().get<Button>() : nullptr;
    return button && button->isEnabled() && ui().widgetAt(*pixelOf(page, child)) == widget;
}
