// The function keys F4 to F11, which hand a developer orders, money, messages, rewards and items. Only tools can turn
// on the development environment in which they act.
#pragma once

void actOnDevelopmentKeys();
