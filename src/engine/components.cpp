#include "engine/components.h"

void registerEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}
