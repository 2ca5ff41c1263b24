// The commands that change a picture already drawn, by name.
#pragma once

#include "bake/art/operands.h"

namespace bake::art {

// What a sprite, shape or group has drawn so far.
struct Layer {
    Picture picture;
    // The box of a sprite that states its size.
    std::optional<Box> frame = {};

    Box extent() const { return frame.value_or(picture.bounds()); }
};

struct Effect {
    std::string_view name;
    std::size_t mostArguments;
    Picture (*apply)(const Layer&, const Operands&);
};

// Null when there is none.
const Effect* findEffect(std::string_view name);

} // namespace bake::art
