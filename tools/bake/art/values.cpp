/*
 * Converts between the texts that art sources use as values and the numbers, truths and lists that
 * code needs.
 */
#include "bake/art/values.h"

#include "engine/platform/parsing.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace bake::art {

bool isNumber(std::string_view value) {
    return parseNumber<double>(value).has_value();
}

double toNumber(std::string_view value) {
    if (const std::optional<double> number = parseNumber<double>(value)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number, nor a variable that holds one", value));
}

int toWhole(std::string_view value) {
    return floored(toNumber(value));
}

int floored(double number) {
    constexpr double limit = 100'000;
    constexpr double roundingSlack = 1e-6;
    if (std::abs(number) > limit) throw std::invalid_argument(fmt::format("{} is too large", number));
    // The slack keeps a result such as 2.9999999 from falling to 2. Negative numbers go down too:
    // -0.5 becomes -1.
    return static_cast<int>(std::floor(number + roundingSlack));
}

std::string fromNumber(double number) {
    // Negative zero equals 0 as well, and would otherwise print as "-0", which isTrue takes for
    // true.
    return number == 0 ? "0" : fmt::format("{}", number);
}

bool isTrue(std::string_view value) {
    // Compares text, so "0.0" counts as true.
    return !value.empty() && value != "0" && value != "none";
}

bool endsInDigit(std::string_view value) {
    return !value.empty() && value.back() >= '0' && value.back() <= '9';
}

std::vector<std::string> itemsOf(std::string_view list) {
    const std::vector<std::string_view> items = split(list, ",");
    return {items.begin(), items.end()};
}

} // namespace bake::art
