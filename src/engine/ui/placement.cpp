/*
 * Flattens the trees of objects below the panels into one list of placements, sorted from back to
 * front. visit goes down from each outermost panel and passes position, scale, alpha, clip and
 * depth on by value, so siblings don't affect one another. clickedWidget searches the same list
 * from its end, so what is drawn on top is also what is clicked.
 */
#include "engine/ui/placement.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Inherited {
    Vec2 origin;
    Vec2 scale{1, 1};
    float alpha = 1;
    std::optional<Rect> clip;
    int panelDepth = 0;
    int depth = 0;
};

// Expects the widget's own alpha and depth to be in the inherited values already.
Placement place(Widget& widget, const Button* button, const Inherited& at) {
    const Rect local = widget.localRect();
    return {.widget = &widget,
            .button = button,
            .rect = Rect::between(local.min * at.scale, local.max * at.scale).moved(at.origin),
            .scale = at.scale,
            .color = widget.color().withAlpha(at.alpha),
            .clip = at.clip,
            .panelDepth = at.panelDepth,
            .depth = at.depth};
}

void visit(const Object& object, Inherited at, std::vector<Placement>& placed) {
    if (const auto* panel = object.get<Panel>()) {
        // Leaves out the whole branch, nested panels included.
        if (!panel->isEnabled()) return;
        at.panelDepth = panel->depth();
    }
    // The position is in the parent's units, so it must be added before the object's own scale is
    // multiplied in: 10 units below a parent of scale 2 move the origin by 20.
    at.origin += object.localPosition() * at.scale;
    at.scale = at.scale * object.localScale();
    // A turn of 60 degrees halves the width. The absolute value keeps a turn beyond 90 from
    // mirroring it.
    if (object.turn() != 0) at.scale.x *= std::abs(std::cos(object.turn() * std::numbers::pi_v<float> / 180));

    if (auto* widget = object.get<Widget>()) {
        const auto* button = object.get<Button>();
        at.alpha *= std::clamp(widget->alpha(), 0.0F, 1.0F);
        at.depth += widget->depth();
        const Placement placement = place(*widget, button, at);
        // A disabled widget isn't listed, yet its alpha, depth and button still affect its
        // children.
        if (widget->isEnabled()) placed.push_back(placement);

        // From here on the changes reach only the children, as the widget's own placement is
        // already made: a drag view clips what it contains, not itself.
        if (object.get<DragView>()) at.clip = intersection(at.clip.value_or(placement.rect), placement.rect);
        if (button && button->state() == ButtonState::Disabled) at.alpha *= Placement::disabledAlpha;
        if (button && button->state() == ButtonState::Pressed) at.origin.y -= Placement::pressTravel;
    }
    for (const auto& child : object.children())
        if (child->isActive()) visit(*child, at, placed);
}

} // namespace

std::vector<Placement> placeWidgets(std::vector<const Panel*> panels) {
    // The serial gives panels of equal depth a fixed order, whichever was enabled first.
    std::sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) { return a->serial() < b->serial(); });
    std::vector<Placement> placed;
    for (const Panel* panel : panels) {
        const Object* parent = panel->object().parent();
        // A nested panel is reached from the one above it and would otherwise be placed twice.
        if (parent && parent->getAbove<Panel>()) continue;
        Inherited start;
        if (parent) {
            start.origin = parent->position();
            start.scale = parent->scale();
        }
        visit(panel->object(), start, placed);
    }
    // Stable, so at equal depths children stay in front of their parents and later siblings in
    // front of earlier ones.
    std::stable_sort(placed.begin(), placed.end(), [](const Placement& a, const Placement& b) {
        return std::pair(a.panelDepth, a.depth) < std::pair(b.panelDepth, b.depth);
    });
    return placed;
}

Widget* clickedWidget(const std::vector<Placement>& placed, Vec2 point) {
    for (auto place = placed.rbegin(); place != placed.rend(); ++place)
        if (place->widget->blocksClicks() && place->contains(point)) return place->widget;
    return nullptr;
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    // Areas that don't meet give an empty rectangle, never an inverted one: 0 to 10 and 20 to 30
    // give 20 to 20.
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}
