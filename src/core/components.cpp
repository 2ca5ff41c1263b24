#include "core/components.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/click_handlers.h"
#include "engine/scene/component_registry.h"

void registerCoreComponents(ComponentRegistry& registry) {
    registry.addFeature<ClickHandlers>("ClickHandlers");
    registry.addFeature<Sounds>("Sounds");
    registry.addFeature<Music>("Music");

    registry.add<clickdata>("clickdata");
}
