// What line casts look for. A collider's `layer` in the scene is the number of one of these bits.
#pragma once

#include "engine/physics/collider.h"

namespace Layer {

constexpr LayerMask Walls = 1 << 8;
constexpr LayerMask Talk = 1 << 9;
constexpr LayerMask Obstacles = 1 << 10;
constexpr LayerMask Car = 1 << 11;

} // namespace Layer
