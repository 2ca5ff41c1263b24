// Rounding, and numbers as the player reads them.
#pragma once

#include <string>
#include <string_view>

// Exact halves go to the even neighbour.
double roundToDecimals(double value, int decimals);
inline double roundToCents(double value) {
    return roundToDecimals(value, 2);
}

// "1,234.50", and from 999,999,999 on "1.00e+009".
std::string LargeString(double source, int maxdecimals);
// 0.12 gives "12%".
std::string FloatToPercent(float fraction);
// The distance from one: 0.88 and 1.12 both give "12%".
std::string FloatToPercentOneF(float factor);

// The 16-bit number that is left when `remove` is taken out of the text, or 0.
short ParseString(std::string_view source, std::string_view remove);
// The number that is left without letters and blanks. When there is none it is -666, and the result is false.
bool GetNumberFromString(std::string_view source, int& number);
