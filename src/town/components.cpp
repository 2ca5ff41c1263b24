#include "town/components.h"

void registerTownComponents([[maybe_unused]] ComponentRegistry& registry) {}
