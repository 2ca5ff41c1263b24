/*
 * Turns an object off at creation on phones, and logs the pointer's presence over an object.
 */
#include "interface/input/pointer_components.h"

#include "core/util/debug_log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"

void hidemobile::create() {
    if (engine().platform().isPhone()) object().setActive(false);
}

void gamepadmouse::update() {
    const bool isOver = ui().underMouse() == &object();
    // Logs on every frame under the mouse and once more on the frame after it leaves.
    if (isOver || wasOver) DebugLog(object().name() + (isOver ? " enter" : " exit"), LogLevel::Always);
    wasOver = isOver;
}
