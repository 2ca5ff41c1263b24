// Between our keys and SDL's key codes.
#pragma once

#include "engine/input/controls.h"

#include <optional>

std::optional<Key> keyOf(int keyCode, int scanCode);
int keyCodeOf(Key key);
