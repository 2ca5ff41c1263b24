// Every value in an art source is a text: a number, a word, or several of them with commas between.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::art {

bool isNumber(std::string_view value);
// These three throw std::invalid_argument for anything but a number, and the last two, which round down, for one too
// large to be a coordinate.
double toNumber(std::string_view value);
int toWhole(std::string_view value);
int floored(double number);
std::string fromNumber(double number);

bool isTrue(std::string_view value);
bool endsInDigit(std::string_view value);
std::vector<std::string> itemsOf(std::string_view list);

} // namespace bake::art
