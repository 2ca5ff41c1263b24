// Works out what stands between "${" and "}" in a scene source.
#pragma once

#include "bake/scenes/scope.h"

namespace bake {

// `user` is the value that holds the formula: it gives the variables, and takes the blame for mistakes.
DataNode evaluateFormula(std::string_view formula, Binding user);

} // namespace bake
