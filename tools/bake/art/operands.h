// The worked-out arguments of one command, read as whatever the command needs. A wrong one throws
// std::invalid_argument.
#pragma once

#include "bake/art/picture.h"
#include "bake/art/variables.h"

namespace bake::art {

struct Operands {
    const Palette& palette;
    Random& random;
    std::vector<std::string> values = {};
    Values named = {};

    std::size_t size() const { return values.size(); }
    const std::string& text(std::size_t index) const;
    double number(std::size_t index) const;
    int whole(std::size_t index) const;
    Point point(std::size_t index) const { return {whole(index), whole(index + 1)}; }
    Box box() const { return {whole(0), whole(1), whole(2), whole(3)}; }
    // All but the last value, in pairs.
    std::vector<Point> points() const;
    Pixel color(std::size_t index) const { return palette.color(text(index)); }
    Ramp ramp(std::size_t index) const { return palette.ramp(text(index)); }
    double option(std::string_view name, double otherwise) const;

    // Refuses more than this many values, and any named one but this.
    void allowOnly(std::size_t count, std::string_view optionName = {}) const;
};

} // namespace bake::art
