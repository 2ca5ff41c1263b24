/*
 * Walks all components under the top object and under each template's prototype, switched-off ones
 * included, and gathers what their check() reports.
 */
#include "engine/scene/content_check.h"

#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>

std::vector<std::string> ContentCheck::run(const Scene& scene) {
    ContentCheck check;
    const auto visit = [&](const Object& root) {
        for (const Component* component : root.collectEvenInactive<Component>()) {
            // Must be set before check(), since report() takes the source line and object name
            // from it.
            check.current = component;
            component->check(check);
        }
    };
    visit(scene.top());
    for (const Template& original : scene.templates()) visit(*original.prototype);
    return check.problems;
}

void ContentCheck::expect(bool found, std::string_view kind, std::string_view name) {
    if (!found) report(fmt::format("no such {} \"{}\"", kind, name));
}

void ContentCheck::report(std::string_view problem) {
    // Objects built from the same source line give the same text, which is kept once.
    std::string line = fmt::format("{}: {}: {}", current->origin(), current->object().name(), problem);
    if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(std::move(line));
}
