/*
 * Slides the content within limits. The distance slid so far is kept in slid, and the content
 * moves only by its change, so its original place still counts.
 */
#include "engine/ui/drag_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/widget.h"

#include <algorithm>

void DragView::configure(Fields& fields) {
    fields.require("content", content);
    if (!content) fields.fail("needs an object as its content");
    fields.read("contentSize", contentSize);
}

void DragView::check(ContentCheck& check) const {
    expectWidget(*this, check);
}

void DragView::create() {
    claimClicks(*this);
}

void DragView::dragBy(Vec2 distance) {
    if (isLive()) slideTo(slid + distance);
}

void DragView::setContentSize(Vec2 size) {
    contentSize = size;
    // Sliding to the same place applies the new limits, which may pull the content back.
    slideTo(slid);
}

void DragView::slideTo(Vec2 wanted) {
    const Vec2 hidden = contentSize - object().get<Widget>()->size();
    // Content of 500 by 900 in a 300 by 400 widget slides from -200 to 0 across and 0 to 500
    // upwards. Content that fits can't slide.
    const Vec2 allowed{std::clamp(wanted.x, -std::max(0.0F, hidden.x), 0.0F),
                       std::clamp(wanted.y, 0.0F, std::max(0.0F, hidden.y))};
    content->setLocalPosition(content->localPosition() + (allowed - std::exchange(slid, allowed)));
}
