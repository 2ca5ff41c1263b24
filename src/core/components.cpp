#include "core/components.h"

void registerCoreComponents([[maybe_unused]] ComponentRegistry& registry) {}
