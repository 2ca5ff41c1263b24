// Turns the palette's colour names in a scene into the "#rrggbb" and "#rrggbbaa" that the game reads.
#pragma once

#include "bake/palette_file.h"
#include "engine/scene/data_tree.h"

namespace bake {

// Rewrites every field below the node whose name ends in "color" or "Color", or their plurals.
void resolveColors(DataNode& node, const ColorNames& names);

} // namespace bake
