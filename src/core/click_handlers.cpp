/*
 * Keeps the handlers in a map by name and runs them; the two calls that carry a value fill the
 * shared record and then go through call like the rest.
 */
#include "core/click_handlers.h"

#include "engine/platform/log.h"

// A second handler under the same name replaces the first.
void ClickHandlers::add(std::string name, ClickHandler handler) {
    handlers.insert_or_assign(std::move(name), std::move(handler));
}

void ClickHandlers::call(std::string_view name, clickdata* source) {
    if (const auto found = handlers.find(name); found != handlers.end())
        found->second(source);
    else
        logLine("click handler not found: " + std::string(name));
}

void ClickHandlers::callWithValue(std::string_view name, int value) {
    FakeClickData.StatValue0 = value;
    call(name, &FakeClickData);
}

void ClickHandlers::callWithWord(std::string_view name, std::string word) {
    FakeClickData.StringFTC = std::move(word);
    call(name, &FakeClickData);
}
