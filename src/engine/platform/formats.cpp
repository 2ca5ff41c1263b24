/*
 * Lets fmt round a slightly enlarged magnitude, then puts commas, sign and currency mark into the
 * finished text.
 */
#include "engine/platform/formats.h"

#include <fmt/core.h>

#include <cmath>

namespace {

// 1.005 is stored as a hair less than that, and an exact half would go to the even digit. Both must round up.
double nudgedMagnitude(double value) {
    return std::abs(value) * (1 + 4e-16);
}

} // namespace

std::string formatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    std::string text = fmt::format("{:.{}f}", nudgedMagnitude(value), decimals);
    // Starts at the point, or at the end without one, and steps left by threes: "1234567.50" gets
    // commas at 4 and then 1, giving "1,234,567.50".
    for (std::size_t group = std::min(text.find('.'), text.size()); group > 3;) text.insert(group -= 3, ",");
    // The sign depends on the rounded digits, so -0.001 to two decimals is "0.00", not "-0.00".
    const bool negative = value < 0 && text.find_first_of("123456789") != std::string::npos;
    return negative ? "-" + text : text;
}

std::string formatCurrency(double value, int decimals) {
    std::string text = formatNumber(value, decimals);
    return text.insert(text.starts_with('-') ? 1 : 0, "$");
}

std::string formatScientific(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const std::string text = fmt::format("{:.{}e}", std::copysign(nudgedMagnitude(value), value), decimals);
    // Skips the "e" and its sign, so that only the digits are padded: "09" becomes "009".
    const std::size_t exponent = text.find('e') + 2;
    return fmt::format("{}{:0>3}", text.substr(0, exponent), text.substr(exponent));
}

std::string formatShortDate(Date date) {
    return fmt::format("{}/{}/{}", date.month, date.day, date.year);
}
