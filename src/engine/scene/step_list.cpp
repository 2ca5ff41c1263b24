/*
 * Keeps a list of plain pointers in line with a bit on each component: listedSteps has this list's
 * bit exactly while the component is a member, so adding it twice does nothing.
 */
#include "engine/scene/step_list.h"

#include "engine/scene/component.h"

#include <algorithm>

void StepList::add(Component& component) {
    if (!(component.wantedSteps & bit) || (component.listedSteps & bit)) return;
    component.listedSteps |= bit;
    // After serials 3 and 7, adding 9 keeps the list sorted; adding 5 makes the next run sort it.
    sorted = sorted && (members.empty() || members.back()->serial() < component.serial());
    members.push_back(&component);
}

void StepList::run(const Component* const& only) {
    dropIdle();
    if (!std::exchange(sorted, true))
        std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    // Those that a step adds to the list begin in the next frame.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component& component = *members[i];
        // Tested at each turn, since an earlier step may switch this component off or change
        // `only`, which is a reference.
        if (component.live && component.started && (!only || only == &component)) (component.*step)();
    }
}

void StepList::dropIdle() {
    std::erase_if(members, [&](Component* component) {
        const bool idle = !component->live || !(component->wantedSteps & bit);
        if (idle) component->listedSteps &= ~bit;
        return idle;
    });
}
