// Turns the palette's colour names in a scene into the "#rrggbb" and "#rrggbbaa" that the game reads.
#pragma once

#include "engine/scene/data_tree.h"

#include <map>

namespace bake {

// "#rrggbb" by name.
using ColorNames = std::map<std::string, std::string>;

ColorNames readColorNames(std::string_view palette);

// Rewrites every field below the node whose name ends in "color" or "Color", or their plurals.
void resolveColors(DataNode& node, const ColorNames& names);

} // namespace bake
