#include "core/components.h"

#include "core/click_handlers.h"
#include "engine/scene/component_registry.h"

void registerCoreComponents(ComponentRegistry& registry) {
    registry.addFeature<ClickHandlers>("ClickHandlers");

    registry.add<clickdata>("clickdata");
}
