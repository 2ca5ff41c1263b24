/*
 * Wraps the simpler kinds of click handler in the one form that ClickHandlers stores, and resets
 * the features together.
 */
#include "core/feature.h"

#include "core/click_handlers.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

void Feature::onClick(std::string name, ClickHandler handler) {
    clickHandlers().add(std::move(name), std::move(handler));
}

void Feature::onClick(std::string name, std::function<void()> handler) {
    onClick(std::move(name), [handler = std::move(handler)](clickdata*) { handler(); });
}

void Feature::onClickValue(std::string name, std::function<void(int)> handler) {
    onClick(std::move(name),
            [handler = std::move(handler)](const clickdata* source) { handler(source ? source->StatValue0 : -1); });
}

Object& controllerObject() {
    return engine().scene().controller();
}

void resetAllFeatures() {
    // Collected by base class, so a new feature on the controller is reset without being listed
    // here.
    for (Feature* each : controllerObject().collect<Feature>()) each->reset();
}
