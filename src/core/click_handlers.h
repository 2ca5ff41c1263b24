// Every click handler of the game, by name. Buttons name theirs in the scene, and a key or a pad button calls the very
// same handler, so each action exists once however it is reached.
#pragma once

#include "core/clickdata.h"
#include "core/feature.h"

#include <map>

class ClickHandlers : public Feature {
public:
    // The shared record that code fills to call a handler itself.
    clickdata FakeClickData;

    void add(std::string name, ClickHandler handler);
    bool has(std::string_view name) const { return handlers.contains(name); }

    // A name that nobody has registered is logged.
    void call(std::string_view name, clickdata* source = nullptr);
    // These write one field of the shared record and pass it.
    void callWithValue(std::string_view name, int value);
    void callWithWord(std::string_view name, std::string word);

private:
    std::map<std::string, ClickHandler, std::less<>> handlers;
};

inline ClickHandlers& clickHandlers() {
    return feature<ClickHandlers>();
}
