/*
 * Formats numbers for display and pulls numbers out of mixed text, ending a failed parse in a
 * fallback number.
 */
#include "core/util/number_text.h"

#include "core/util/text_tools.h"
#include "engine/platform/formats.h"
#include "engine/platform/parsing.h"

#include <cctype>
#include <cmath>

namespace {

constexpr double firstScientific = 999'999'999;
constexpr int notANumber = -666;

} // namespace

double roundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode 0.125 at two decimals becomes 12.5, then 12, and returns as
    // 0.12.
    return std::nearbyint(value * scale) / scale;
}

std::string LargeString(double source, int maxdecimals) {
    return source < firstScientific ? formatNumber(source, maxdecimals) : formatScientific(source, 2);
}

std::string FloatToPercent(float fraction) {
    return std::to_string(std::lrint(fraction * 100)) + "%";
}

std::string FloatToPercentOneF(float factor) {
    return FloatToPercent(std::abs(factor - 1));
}

short ParseString(std::string_view source, std::string_view remove) {
    return parseNumber<short>(replaceAll(std::string(source), remove, "")).value_or(0);
}

bool GetNumberFromString(std::string_view source, int& number) {
    std::string digits(source);
    // Only letters and blanks go, so "Lv 12" leaves 12, while a sign or other punctuation stays
    // for parseNumber to judge.
    std::erase_if(digits, [](unsigned char letter) { return letter == ' ' || std::isalpha(letter); });
    const std::optional<int> parsed = parseNumber<int>(digits);
    number = parsed.value_or(notANumber);
    return parsed.has_value();
}
