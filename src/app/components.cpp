/*
 * Registers the app's own features. Startup is truly last only if this function is called after
 * all others that register features.
 */
#include "app/components.h"

#include "app/dispatch/dispatcher.h"
#include "app/game_begin.h"
#include "app/interact.h"
#include "app/startup.h"
#include "engine/scene/component_registry.h"

void registerAppComponents(ComponentRegistry& registry) {
    registry.addFeature<Dispatcher>("Dispatcher");
    registry.addFeature<Interact>("Interact");
    registry.addFeature<GameBegin>("GameBegin");
    // Last, because it needs every other feature started.
    registry.addFeature<Startup>("Startup");
}
