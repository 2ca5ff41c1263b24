// Every value in an art source is a text: a number, a word, or several of them with commas between.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::art {

std::optional<double> asNumber(std::string_view value);
// These two throw std::invalid_argument for anything but a number.
double toNumber(std::string_view value);
int toWhole(std::string_view value);
std::string fromNumber(double number);

bool isTrue(std::string_view value);
bool endsInDigit(std::string_view value);
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace bake::art
