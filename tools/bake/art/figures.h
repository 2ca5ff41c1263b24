// The drawing commands that need nothing but their arguments, by name.
#pragma once

#include "bake/art/operands.h"

namespace bake::art {

struct Figure {
    std::string_view name;
    std::size_t mostArguments;
    std::string_view option;
    Picture (*draw)(const Operands&);
};

// Null when there is none.
const Figure* findFigure(std::string_view name);

} // namespace bake::art
