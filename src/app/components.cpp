#include "app/components.h"

void registerAppComponents([[maybe_unused]] ComponentRegistry& registry) {}
