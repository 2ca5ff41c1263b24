// One JSON value that is no object or array, and how a member takes it. What can't be taken leaves the member as it
// was. Numbers in quotes count as numbers, and a number or a flag where a text stands as the text written.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

struct JsonScalar {
    enum class Kind { Null, Boolean, Number, Text };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    // As written, for numbers too.
    std::string_view text;
};

std::optional<double> numberIn(const JsonScalar& value);

// Each tells whether the value could be taken.
bool take(const JsonScalar& value, bool& target);
bool take(const JsonScalar& value, int& target);
// Cut to its first `longest` characters.
bool take(const JsonScalar& value, std::string& target, int longest);

template <class T>
bool take(const JsonScalar& value, T& target) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        if (!take(value, number)) return false;
        target = static_cast<T>(number);
    } else {
        static_assert(std::is_floating_point_v<T>);
        constexpr double largest = std::numeric_limits<T>::max();
        const std::optional<double> number = numberIn(value);
        if (!number) return false;
        target = static_cast<T>(std::clamp(*number, -largest, largest));
    }
    return true;
}
