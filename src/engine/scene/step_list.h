// The live components that want one of the per-frame steps, in the order in which they were made. Components that are
// switched off, or don't override the step, drop out, so they cost nothing.
#pragma once

#include <cstdint>
#include <vector>

class Component;

class StepList {
public:
    StepList(std::uint8_t stepBit, void (Component::*stepFunction)()) : bit(stepBit), step(stepFunction) {}

    void add(Component& component);
    // With `only` set, every other component stands still.
    void run(const Component* const& only);
    void dropIdle();

private:
    std::uint8_t bit;
    void (Component::*step)();
    std::vector<Component*> members;
    bool sorted = true;
};
