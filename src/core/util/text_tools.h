// Cutting and changing UTF-8 text. Lengths are in characters, never in bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view replacement);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Every byte that is not part of a proper character becomes a question mark.
std::string mendUtf8(std::string_view text);

// Breaks at blanks. A word longer than a line gets a line to itself.
std::vector<std::string> WordWrap(std::string_view text, int maxchar);
std::string TrimLast(std::string text);
std::string TrimFirst(std::string_view text);
std::string Uppercase(std::string text);
std::string ReverseString(std::string_view text);
