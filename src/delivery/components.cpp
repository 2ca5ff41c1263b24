#include "delivery/components.h"

void registerDeliveryComponents([[maybe_unused]] ComponentRegistry& registry) {}
