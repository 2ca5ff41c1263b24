// The component types that scene sources may name. Each layer of the game adds its own.
#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    struct Entry {
        std::string_view name;
        Factory make;
    };

    // The name must be a literal.
    template <class T>
    void add(std::string_view name) {
        factories[name] = &make<T>;
    }

    // A component of which there is exactly one, on the controller's object. They are made, created and stepped in the
    // order of these calls. The sources give their values under `controller:`, if they have any.
    template <class T>
    void addFeature(std::string_view name) {
        controllerEntries.push_back({name, &make<T>});
    }

    Factory find(std::string_view name) const {
        const auto found = factories.find(name);
        return found == factories.end() ? nullptr : found->second;
    }
    const std::vector<Entry>& features() const { return controllerEntries; }

private:
    template <class T>
    static std::unique_ptr<Component> make() {
        return std::make_unique<T>();
    }

    std::unordered_map<std::string_view, Factory> factories;
    std::vector<Entry> controllerEntries;
};
