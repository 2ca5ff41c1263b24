/*
 * Connects a button to a click handler by name when the component starts. The name is tested only
 * then, so the handler must already be registered; a missing one is logged and the button stays
 * unconnected.
 */
#include "interface/pages/button_auto_assign.h"

#include "core/click_handlers.h"
#include "core/util/debug_log.h"
#include "engine/scene/content_check.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"

void ButtonAutoAssign::configure(Fields& fields) {
    fields.read("TargetFunction", TargetFunction);
}

void ButtonAutoAssign::check(ContentCheck& check) const {
    if (!object().get<Button>()) check.report("needs a Button on its object");
    check.expect(TargetFunction.empty() || clickHandlers().has(TargetFunction), "click handler", TargetFunction);
}

void ButtonAutoAssign::start() {
    setEnabled(false);
    auto* button = object().get<Button>();
    if (TargetFunction.empty() || !button) return;
    // The clickdata is fetched at each click, not here.
    if (clickHandlers().has(TargetFunction))
        button->clicked.connect(this, [this] { clickHandlers().call(TargetFunction, object().get<clickdata>()); });
    else
        DevelopmentLog(object().name(), LogLevel::Always);
}
