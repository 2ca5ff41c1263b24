#include "core/save/save_json.h"
#include "core/save/save_members.h"
#include "core/util/text_tools.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::json;

// A value that can't be taken as its member's type.
struct Misfit {};

const Json* findMember(const Json& object, const char* name) {
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (equalsIgnoringCase(member.key(), name)) return &*member;
    return nullptr;
}

// A number in quotes will do too.
double numberOf(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const Json inner = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
        if (inner.is_number()) return inner.get<double>();
    }
    throw Misfit{};
}

void read(const Json& value, bool& target) {
    target = value.is_boolean() ? value.get<bool>() : numberOf(value) != 0;
}

void read(const Json& value, int& target) {
    const double number = numberOf(value);
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        throw Misfit{};
    target = static_cast<int>(number);
}

void read(const Json& value, std::string& target) {
    if (value.is_structured()) throw Misfit{};
    target = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

template <class T>
void read(const Json& value, std::vector<T>& list);

template <class T>
void read(const Json& value, T& target) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        read(value, number);
        target = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr double largest = std::numeric_limits<T>::max();
        target = static_cast<T>(std::clamp(numberOf(value), -largest, largest));
    } else if (value.is_object()) {
        const auto readMember = [&value](const char* name, auto& member) {
            if (const Json* found = findMember(value, name)) read(*found, member);
        };
        describe(target, readMember);
    } else if (!value.is_null()) {
        throw Misfit{};
    }
}

template <class T>
void read(const Json& value, std::vector<T>& list) {
    if (!value.is_array() && !value.is_null()) throw Misfit{};
    for (const Json& element : value) {
        T entry{};
        read(element, entry);
        list.push_back(std::move(entry));
    }
}

template <class Record>
std::optional<Record> parse(std::string_view line) {
    const Json root = Json::parse(mendUtf8(line), nullptr, false);
    if (!root.is_object()) return std::nullopt;
    try {
        Record record;
        read(root, record);
        return record;
    } catch (const Misfit&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<miscinfo> parseSave(std::string_view line) {
    return parse<miscinfo>(line);
}

std::optional<SettingsSave> parseSettings(std::string_view line) {
    return parse<SettingsSave>(line);
}
