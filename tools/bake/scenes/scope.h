// The variables in reach at one place of a scene source. A variable keeps its value as it was written, with the scope
// it was written in, so objects handed to a prefab may have loops and variables of their own.
#pragma once

#include "engine/scene/data_tree.h"

#include <optional>

namespace bake {

class Scope;

struct Binding {
    const DataNode* node = nullptr;
    const Scope* scope = nullptr;

    const DataNode& operator*() const { return *node; }
    const DataNode* operator->() const { return node; }
    // A part of this value, which has the same variables in reach.
    Binding part(const DataNode& item) const { return {&item, scope}; }

    // What a value that is only "$name" stands for, still as written; any other value is itself.
    Binding followed() const;
    // The value with every "$name" and "${...}" in it worked out.
    DataNode evaluated() const;
};

class Scope {
public:
    explicit Scope(const Scope* enclosing = nullptr) : outer(enclosing) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void bind(std::string_view name, Binding value) { variables.emplace_back(name, value); }
    // `user` is blamed when there is no such variable.
    Binding lookUp(std::string_view name, const DataNode& user) const;

private:
    const Scope* outer;
    std::vector<std::pair<std::string_view, Binding>> variables;
};

// How many characters at the start of the text make a variable's name.
std::size_t nameLength(std::string_view text);

} // namespace bake
