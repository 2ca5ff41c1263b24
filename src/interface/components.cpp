#include "interface/components.h"

#include "engine/scene/component_registry.h"
#include "interface/input/controls.h"

void registerInterfaceComponents(ComponentRegistry& registry) {
    registry.addFeature<Controls>("Controls");
}
