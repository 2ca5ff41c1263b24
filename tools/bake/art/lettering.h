// Tiny capitals for signs, five pixels high.
#pragma once

#include "bake/art/picture.h"

namespace bake::art {

// With its top left corner at the origin. Throws std::invalid_argument for a character it has no letter for.
Picture lettering(std::string_view words, Pixel color);

} // namespace bake::art
