// The signs that mean the same in the formulas of art and of scenes.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace bake {

// Empty for any sign but < <= > and >=.
inline std::optional<bool> compare(double a, std::string_view sign, double b) {
    if (sign == "<") return a < b;
    if (sign == "<=") return a <= b;
    if (sign == ">") return a > b;
    if (sign == ">=") return a >= b;
    return std::nullopt;
}

// For + - * / and %, whose result has the sign of b. Empty for a division by zero.
inline std::optional<double> calculate(double a, std::string_view sign, double b) {
    if (sign == "+") return a + b;
    if (sign == "-") return a - b;
    if (sign == "*") return a * b;
    if (b == 0) return std::nullopt;
    return sign == "/" ? a / b : a - b * std::floor(a / b);
}

} // namespace bake
