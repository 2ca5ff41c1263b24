/*
 * Watches the label's text frame by frame, restarting a swell when it differs from the last one
 * seen and scaling the object accordingly.
 */
#include "interface/effects/pop_on_change.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

#include <algorithm>

namespace {

constexpr float settlingSeconds = 0.2F;

} // namespace

void PopOnChange::configure(Fields& fields) {
    fields.read("swell", swell);
    label = object().get<Label>();
    if (!label) fields.fail("needs a Label on its object");
}

void PopOnChange::lateUpdate() {
    if (label->text() != shown) {
        shown = label->text();
        left = 1;
    }
    left = std::max(left - frameTime() / settlingSeconds, 0.0F);
    // The square makes it shrink quickly at first and ease into rest: with `swell` 0.4, `left` 0.5
    // gives a scale of 1.1.
    const float scale = 1 + swell * left * left;
    object().setLocalScale({scale, scale});
}
