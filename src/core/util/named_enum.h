// Declares an enumeration together with the names of its members, so that scene sources can name them and the two
// lists can't drift apart. The members take no explicit values.
#pragma once

#include <string_view>
#include <vector>

std::vector<std::string_view> splitEnumNames(std::string_view list);

#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    inline const std::vector<std::string_view>& enumNames(Name) {                                                      \
        static const std::vector<std::string_view> names = splitEnumNames(#__VA_ARGS__);                               \
        return names;                                                                                                  \
    }

// False for a number that no member has, such as one from a damaged file.
template <class Enum>
bool isNamed(Enum value) {
    return static_cast<std::size_t>(value) < enumNames(value).size();
}

template <class Enum>
std::string_view nameOf(Enum value) {
    return isNamed(value) ? enumNames(value)[static_cast<std::size_t>(value)] : "";
}
