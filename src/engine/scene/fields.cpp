/*
 * Converts the texts and lists of a scene source into typed values, and stops with the source's
 * file and line when one doesn't fit. Fields hands out values by name and strikes each from its
 * unread list, so that rejectUnread() can complain about what is left. The decode() overloads do
 * the converting, and those for sprites, templates and objects look names up through the owner's
 * scene. Object paths are resolved from the owner outwards, so the same text can mean different
 * objects for different owners.
 */
#include "engine/scene/fields.h"

#include "engine/platform/asset_error.h"
#include "engine/platform/parsing.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace {

template <class Number, class... Base>
Number parse(const FieldValue& value, std::string_view text, std::string_view problem, Base... base) {
    const std::optional<Number> number = parseNumber<Number>(text, base...);
    // fail() always throws, so the number is there on the next line.
    if (!number) value.fail(problem);
    return *number;
}

// Colliders and renderers are listed in every cell that they cover, so a slip of a few zeros would fill the memory.
float coordinate(const FieldValue& value) {
    constexpr float farthest = 50'000;
    const auto number = value.as<float>();
    if (std::abs(number) > farthest) value.fail("that is larger than the world");
    return number;
}

std::vector<float> coordinates(const FieldValue& value, std::size_t count) {
    std::vector<float> list;
    for (const FieldValue& item : value.items()) list.push_back(coordinate(item));
    if (list.size() != count) value.fail(fmt::format("expected {} numbers", count));
    return list;
}

// A direct child wins over a deeper object of the same name, even one that a depth-first search
// would meet earlier.
Object* findBelow(const Object& scope, std::string_view name) {
    Object* direct = scope.child(name);
    return direct ? direct : scope.descendant(name);
}

Object* findNearest(Object& from, std::string_view name) {
    if (name == ".") return &from;
    if (name == "..") return from.parent();
    if (name.empty()) return &from.scene().top();
    // At each level the objects below come before the level's own name, so the closest match wins.
    // The search after the loop serves objects whose chain of parents doesn't lead to the top
    // object.
    for (Object* scope = &from; scope; scope = scope->parent()) {
        if (Object* found = findBelow(*scope, name)) return found;
        if (scope->name() == name) return scope;
    }
    return findBelow(from.scene().top(), name);
}

// Names after the first are looked for at any depth below the previous match. "/A/B" splits into
// "", "A" and "B": the empty name gives the top object, then A is sought below it and B below A. A
// name that isn't found, or a ".." without a parent, ends the walk with null.
Object* followPath(Object& from, std::string_view path) {
    std::size_t end = path.find('/');
    Object* object = findNearest(from, path.substr(0, end));
    while (object && end != std::string_view::npos) {
        path.remove_prefix(end + 1);
        end = path.find('/');
        const std::string_view name = path.substr(0, end);
        object = name == ".." ? object->parent() : findBelow(*object, name);
    }
    return object;
}

} // namespace

void FieldValue::fail(std::string_view problem) const {
    // A field Speed holding fast reads as Speed "fast"; a value without a key shows only the
    // quoted text.
    std::string subject(node.key());
    if (!node.text().empty()) subject += fmt::format("{}\"{}\"", subject.empty() ? "" : " ", node.text());
    throw AssetError(fmt::format("{}: {}: {}", node.origin(), subject, problem));
}

std::string_view FieldValue::text() const {
    if (node.kind() != DataKind::Text) fail("expected a single value");
    return node.text();
}

std::vector<FieldValue> FieldValue::items() const {
    if (node.kind() != DataKind::List) fail("expected a list");
    std::vector<FieldValue> values;
    for (const DataView item : node.items()) values.emplace_back(item, *holder);
    return values;
}

Fields::Fields(DataView source, Object& owner) : node(source), holder(&owner), unread(source.items()) {
    // An empty view and an empty text both pass as a map without fields, so a component may be
    // named without any values.
    if (node && (node.kind() == DataKind::List || !node.text().empty())) fail("expected a map of fields");
}

void Fields::fail(std::string_view problem) const {
    // Without a source there is no line to report, hence the general message below.
    if (node) FieldValue(node, *holder).fail(problem);
    throw AssetError(fmt::format("controller: a feature {}", problem));
}

void Fields::rejectUnread() const {
    if (!unread.empty()) FieldValue(unread.front(), *holder).fail(fmt::format("{} has no such field", node.key()));
}

std::optional<FieldValue> Fields::take(std::string_view name) {
    const DataView field = node.find(name);
    if (!field) return std::nullopt;
    // Only the unread list shrinks; the node keeps the field, so reading it again still works.
    std::erase_if(unread, [&](DataView other) { return other.key() == name; });
    return FieldValue(field, *holder);
}

void decode(const FieldValue& value, bool& target) {
    target = value.text() == "true";
    if (!target && value.text() != "false") value.fail("expected true or false");
}

void decode(const FieldValue& value, int& target) {
    target = parse<int>(value, value.text(), "expected a whole number");
}

void decode(const FieldValue& value, float& target) {
    target = parse<float>(value, value.text(), "expected a number");
}

void decode(const FieldValue& value, double& target) {
    target = parse<double>(value, value.text(), "expected a number");
}

void decode(const FieldValue& value, std::string& target) {
    target = value.text();
}

void decode(const FieldValue& value, Vec2& target) {
    // One number sets both parts: 2 gives (2, 2).
    if (value.source().kind() == DataKind::Text) {
        target.x = target.y = coordinate(value);
        return;
    }
    const std::vector<float> pair = coordinates(value, 2);
    target = {pair[0], pair[1]};
}

void decode(const FieldValue& value, Rect& target) {
    const std::vector<float> edges = coordinates(value, 4);
    target = Rect::between({edges[0], edges[1]}, {edges[2], edges[3]});
}

void decode(const FieldValue& value, Color& target) {
    constexpr std::string_view problem = "expected a palette colour, #rrggbb or #rrggbbaa";
    const std::string_view text = value.text();
    // The length is settled first, so the cuts below stay inside the text. "#ff000080" splits into
    // ff0000 and 80, which is 128 / 255, about 0.5 alpha.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) value.fail(problem);
    target = Color::rgb(parse<std::uint32_t>(value, text.substr(1, 6), problem, 16));
    if (text.size() == 9) target.a = static_cast<float>(parse<std::uint8_t>(value, text.substr(7), problem, 16)) / 255;
}

void decode(const FieldValue& value, const Sprite*& target) {
    target = value.owner().scene().sprites().find(value.text());
    // An empty name may stay unresolved and means no sprite; only a name that was given must be
    // found.
    if (!target && !value.text().empty()) value.fail("no such sprite");
}

void decode(const FieldValue& value, const Template*& target) {
    target = value.owner().scene().findTemplate(value.text());
    if (!target && !value.text().empty()) value.fail("no such template");
}

void decode(const FieldValue& value, Handle<Object>& target) {
    // The empty text is caught here because followPath() would take it for a root and return the
    // top object.
    target = value.text().empty() ? nullptr : followPath(value.owner(), value.text());
    if (!target && !value.text().empty()) value.fail("no such object");
}
