#include "driving/components.h"

void registerDrivingComponents([[maybe_unused]] ComponentRegistry& registry) {}
