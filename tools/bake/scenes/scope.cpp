/*
 * Replaces references in source values with what they stand for. A Binding walks its node and
 * parts, a reference goes to the formula code with that same binding, and names are searched from
 * the innermost scope outwards. Keys are worked out as well as values.
 */
#include "bake/scenes/scope.h"

#include "bake/data/nodes.h"
#include "bake/scenes/formula.h"

#include <fmt/core.h>

#include <cctype>

namespace bake {

namespace {

// The length of the "$name" or "${...}" that the text starts with, or 0.
std::size_t referenceLength(std::string_view text) {
    if (!text.starts_with('$')) return 0;
    // The first "}" ends the reference. Without one, the "$" stays ordinary text.
    if (text.starts_with("${")) return text.find('}') == std::string_view::npos ? 0 : text.find('}') + 1;
    const std::size_t length = nameLength(text.substr(1));
    return length == 0 ? 0 : length + 1;
}

DataNode valueOf(std::string_view reference, Binding user) {
    const bool braced = reference.starts_with("${");
    // "${a+1}" has 6 characters, so 3 are taken from position 2: "a+1".
    return evaluateFormula(braced ? reference.substr(2, reference.size() - 3) : reference.substr(1), user);
}

std::string interpolate(std::string_view text, Binding user) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = referenceLength(text);
        if (length == 0)
            result += text.front();
        else
            result += textOf(valueOf(text.substr(0, length), user));
        // "$$" is no reference, so one "$" was added above and both are skipped: "$$name" comes
        // out as "$name".
        text.remove_prefix(length > 0 ? length : text.starts_with("$$") ? 2 : 1);
    }
    return result;
}

} // namespace

Binding Binding::followed() const {
    const std::string_view text = node->text;
    if (text.size() < 2 || !text.starts_with('$') || nameLength(text.substr(1)) != text.size() - 1) return *this;
    // Held during the recursive call, because variables can lead in a circle, as with a = "$b" and
    // b = "$a".
    const NestingGuard guard(*node);
    return scope->lookUp(text.substr(1), *node).followed();
}

DataNode Binding::evaluated() const {
    const NestingGuard guard(*node);
    DataNode value = makeNode(*node, node->kind);
    if (node->kind != DataKind::Text) {
        for (const DataNode& item : node->items) value.items.push_back(part(item).evaluated());
    } else if (!node->text.empty() && referenceLength(node->text) == node->text.size()) {
        // A lone reference keeps the kind of its value, so it can stand for a whole list or map.
        // Empty text is kept out, as its reference length 0 equals its size too.
        value = valueOf(node->text, *this);
    } else {
        value.text = interpolate(textOf(*node), *this);
    }
    // Set last, so that the node's own key replaces any that came with a referenced value.
    value.key = interpolate(node->key, *this);
    return value;
}

Binding Scope::lookUp(std::string_view name, const DataNode& user) const {
    // Searched from the newest, so a later binding hides an earlier one of the same name.
    for (auto variable = variables.rbegin(); variable != variables.rend(); ++variable)
        if (variable->first == name) return variable->second;
    if (!outer) fail(user, fmt::format("there is no variable \"{}\"", name));
    return outer->lookUp(name, user);
}

std::size_t nameLength(std::string_view text) {
    const auto fits = [](unsigned char letter, bool first) {
        return std::isalpha(letter) || letter == '_' || (!first && std::isdigit(letter));
    };
    std::size_t length = 0;
    while (length < text.size() && fits(text[length], length == 0)) ++length;
    return length;
}

} // namespace bake
