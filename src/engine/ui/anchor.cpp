/*
 * Keeps an object at a point of a surrounding rectangle by moving it only by the change in that
 * point since the last call. While enabled, the anchor is listed with the UI.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

void Anchor::configure(Fields& fields) {
    fields.read("to", target);
    fields.read("edge", edge);
    fields.read("stretch", stretch);
    fields.read("margin", margin);
}

void Anchor::onEnable() {
    ui().anchors.push_back(this);
    follow();
}

void Anchor::onDisable() {
    std::erase(ui().anchors, this);
}

Rect Anchor::frame() const {
    const Object* parent = object().parent();
    // A root, or a parent without a widget, falls back to the screen.
    const Widget* widget = target == To::Parent && parent ? parent->get<Widget>() : nullptr;
    return widget ? widget->localRect() : Rect::around({}, ui().screen().layoutSize());
}

void Anchor::follow() {
    const Rect whole = frame();
    // In an 800 by 600 frame centred on zero, edge [1, -1] gives (400, -300).
    const Vec2 point = whole.center() + edge * whole.size() / 2;
    object().setLocalPosition(object().localPosition() + (point - std::exchange(shift, point)));

    if (stretch == Stretch::None) return;
    if (auto* widget = object().get<Widget>()) {
        // Stretching along x in a width of 800 with margin 10 gives 780 and leaves the height
        // alone.
        const Vec2 room = whole.size() - margin * 2;
        widget->setSize(
            {stretch == Stretch::Y ? widget->size().x : room.x, stretch == Stretch::X ? widget->size().y : room.y});
    }
}
