#include "interface/components.h"

void registerInterfaceComponents([[maybe_unused]] ComponentRegistry& registry) {}
