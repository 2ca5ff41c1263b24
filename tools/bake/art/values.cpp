#include "bake/art/values.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bake::art {

std::optional<double> asNumber(std::string_view value) {
    double number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc() || end != value.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(std::string_view value) {
    if (const std::optional<double> number = asNumber(value)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number, nor a variable that holds one", value));
}

int toWhole(std::string_view value) {
    constexpr double limit = 100'000;
    constexpr double roundingSlack = 1e-6;
    const double number = toNumber(value);
    if (std::abs(number) > limit) throw std::invalid_argument(fmt::format("{} is too large", value));
    return static_cast<int>(std::floor(number + roundingSlack));
}

std::string fromNumber(double number) {
    return number == 0 ? "0" : fmt::format("{}", number);
}

bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "none";
}

bool endsInDigit(std::string_view value) {
    return !value.empty() && value.back() >= '0' && value.back() <= '9';
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

} // namespace bake::art
