// A component's values from the scene sources, read by name and type:
//
//     void Door::configure(Fields& fields) {
//         fields.read("DistanceTest", DistanceTest); // optional: keeps the default when the scene is silent
//         fields.require("MySprite", MySprite);
//     }
//
// Readable types: bool, int, float, double, std::string; Vec2 ([x, y], or one number for both); Rect ([left, bottom,
// right, top]); Color; const Sprite* and const Template* by name; Handle<Object> and Handle<SomeComponent> by path; an
// enumeration E that has `enumNames(E)`, giving its names in order of value; a record with `configure(Fields&)`; and
// std::vector and std::optional of these. A value of the wrong kind, a name that doesn't resolve and a field that
// nobody reads all fail the build with file and line.
//
// A path is "." for the component's own object, ".." for its parent, or names joined by "/". The first name is looked
// for below the own object, then below each ancestor in turn; a leading "/" names a root. An empty path is no object.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/object.h"

#include <optional>
#include <type_traits>

struct Sprite;
struct Template;

class FieldValue {
public:
    FieldValue(DataView source, Object& owner) : node(source), holder(&owner) {}

    [[noreturn]] void fail(std::string_view problem) const;

    std::string_view text() const;
    std::vector<FieldValue> items() const;
    DataView source() const { return node; }
    Object& owner() const { return *holder; }

    template <class T>
    T as() const {
        T value{};
        decode(*this, value);
        return value;
    }

private:
    DataView node;
    Object* holder;
};

class Fields {
public:
    Fields(DataView source, Object& owner);

    // Whether the scene gives that field.
    template <class T>
    bool read(std::string_view name, T& target) {
        const std::optional<FieldValue> value = take(name);
        if (value) decode(*value, target);
        return value.has_value();
    }

    template <class T>
    void require(std::string_view name, T& target) {
        if (!read(name, target)) fail("needs the field " + std::string(name));
    }

    [[noreturn]] void fail(std::string_view problem) const;
    void rejectUnread() const;

private:
    std::optional<FieldValue> take(std::string_view name);

    DataView node;
    Object* holder;
    std::vector<DataView> unread;
};

void decode(const FieldValue& value, bool& target);
void decode(const FieldValue& value, int& target);
void decode(const FieldValue& value, float& target);
void decode(const FieldValue& value, double& target);
void decode(const FieldValue& value, std::string& target);
void decode(const FieldValue& value, Vec2& target);
void decode(const FieldValue& value, Rect& target);
void decode(const FieldValue& value, Color& target);
void decode(const FieldValue& value, const Sprite*& target);
void decode(const FieldValue& value, const Template*& target);
void decode(const FieldValue& value, Handle<Object>& target);

template <class T>
void decode(const FieldValue& value, Handle<T>& target) {
    const auto object = value.as<Handle<Object>>();
    target = object ? object->get<T>() : nullptr;
    if (object && !target) value.fail("that object lacks the component this field needs");
}

template <class Enum>
requires std::is_enum_v<Enum>
void decode(const FieldValue& value, Enum& target) {
    int index = 0;
    for (const std::string_view name : enumNames(target)) {
        if (name == value.text()) {
            target = static_cast<Enum>(index);
            return;
        }
        ++index;
    }
    value.fail("no such choice");
}

template <class Record>
concept Configurable = requires(Record record, Fields& fields) {
    record.configure(fields);
};

template <Configurable Record>
void decode(const FieldValue& value, Record& target) {
    Fields fields(value.source(), value.owner());
    target.configure(fields);
    fields.rejectUnread();
}

template <class T>
void decode(const FieldValue& value, std::vector<T>& target) {
    target.clear();
    for (const FieldValue& item : value.items()) target.push_back(item.as<T>());
}

template <class T>
void decode(const FieldValue& value, std::optional<T>& target) {
    target = value.as<T>();
}
