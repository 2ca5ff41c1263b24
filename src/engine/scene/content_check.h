// Asks every component of a loaded scene, and of its templates, whether the names in its values resolve: text keys,
// click handlers, areas, markers, sounds. The build runs it and fails on any problem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;

class ContentCheck {
public:
    // Each problem once, as "file:line: what".
    static std::vector<std::string> run(const Scene& scene);

    // Reports `no such <kind> "<name>"` unless it was found.
    void expect(bool found, std::string_view kind, std::string_view name);
    void report(std::string_view problem);

private:
    const Component* current = nullptr;
    std::vector<std::string> problems;
};
