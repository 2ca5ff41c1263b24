// The JSON in which playtest answers. Members keep the order in which they were added.
#pragma once

#include <nlohmann/json.hpp>

#include <charconv>

using Json = nlohmann::ordered_json;

// The float 0.15 as 0.15, not as the double nearest to it.
inline double shortest(float value) {
    char digits[32]{};
    double widened = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

// On one line. Broken UTF-8 from a damaged save file is replaced, not refused.
inline std::string lineOf(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
