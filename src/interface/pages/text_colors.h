// The green and the red that code gives a label on a dark panel. Both are light enough to read there.
#pragma once

#include "engine/math/color.h"

constexpr Color goodNewsColor = Color::rgb(0xc2e57a);
constexpr Color badNewsColor = Color::rgb(0xff7a66);
