/*
 * Reads a command's text arguments as numbers, points or colours. The positional readers all go
 * through `text`, so its range check covers them, and `allowOnly` rejects surplus input.
 */
#include "bake/art/operands.h"

#include "bake/art/values.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake::art {

const std::string& Operands::text(std::size_t index) const {
    if (index >= values.size()) throw std::invalid_argument("too few arguments");
    return values[index];
}

double Operands::number(std::size_t index) const {
    return toNumber(text(index));
}

int Operands::whole(std::size_t index) const {
    return toWhole(text(index));
}

std::vector<Point> Operands::points() const {
    // Pairs plus a colour make an odd count of at least three: five values are two points.
    if (size() < 3 || size() % 2 == 0) throw std::invalid_argument("expected pairs of X and Y, then a colour");
    std::vector<Point> found;
    // Stops short of the last value, the colour.
    for (std::size_t i = 0; i + 1 < size(); i += 2) found.push_back(point(i));
    return found;
}

double Operands::option(std::string_view name, double otherwise) const {
    const auto found = named.find(name);
    return found == named.end() ? otherwise : toNumber(found->second);
}

void Operands::allowOnly(std::size_t count, std::string_view optionName) const {
    // `values[count]` is the first value beyond the limit, the one to name in the message.
    if (size() > count) throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", values[count]));
    for (const auto& [name, value] : named)
        if (name != optionName) throw std::invalid_argument(fmt::format("there is no option \"{}\" here", name));
}

} // namespace bake::art
