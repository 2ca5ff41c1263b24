/*
 * Reads a widget's fields from the scene, derives its rectangle from size and pivot, and tells
 * anchored children when the size changes.
 */
#include "engine/ui/widget.h"

#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/ui/anchor.h"

void Widget::configure(Fields& fields) {
    if (object().get<Widget>() != this) fields.fail("an object has only one Widget, Image or Label");
    fields.read("size", extent);
    fields.read("pivot", pivot);
    fields.read("color", tint);
    fields.read("depth", lift);
    fields.read("blocksClicks", blocking);
}

void Widget::setSize(Vec2 size) {
    // The exchange stores the new size and yields the old one, so setting an equal size ends here
    // and no anchor is asked to follow.
    if (std::exchange(extent, size) == size) return;
    for (const auto& child : object().children())
        if (auto* anchor = child->get<Anchor>()) anchor->follow();
}

Rect Widget::localRect() const {
    // Each axis falls back alone: extent [100, 0] with natural size [40, 20] gives [100, 20],
    // which the middle pivot turns into [-50, -10] to [50, 10].
    const Vec2 natural = naturalSize();
    const Vec2 size{extent.x > 0 ? extent.x : natural.x, extent.y > 0 ? extent.y : natural.y};
    return {-(size * pivot), size - size * pivot};
}

void claimClicks(const Component& control) {
    if (auto* widget = control.object().get<Widget>()) widget->setBlocksClicks(true);
}

void expectWidget(const Component& control, ContentCheck& check) {
    if (!control.object().get<Widget>()) check.report("needs a Widget, Image or Label on its object");
}
