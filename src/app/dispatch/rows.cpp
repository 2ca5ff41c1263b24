/*
 * Carries out the shared steps of the dispatcher's rows: running blocks until one ends the pass,
 * scrolling a focus group, and reading the number out of a selected option.
 */
#include "app/dispatch/rows.h"

#include "core/maingame.h"
#include "engine/engine.h"
#include "engine/input/input.h"

#include <charconv>

Pass untilOneEnds(std::initializer_list<Pass (*)()> blocks) {
    for (const auto block : blocks)
        if (block() == Pass::Ends) return Pass::Ends;
    return Pass::GoesOn;
}

bool keyDown(Key key) {
    return engine().input().wasPressed(key);
}

bool someoneIsSpeaking() {
    return game().dialoguelargevisible || game().TextDialogueOpen;
}

bool scrollOn(std::initializer_list<Action> directions, ControllerSelectParent& group) {
    bool scrolled = false;
    for (const Action direction : directions) {
        if (!pressedOnce(direction)) continue;
        // Whatever isn't Up counts as forward, so a direction such as Left would also scroll by 1.
        group.DoScroll(direction == Action::Up ? -1 : 1);
        scrolled = true;
    }
    return scrolled;
}

std::optional<int> optionNumber(const ControllerSelectParent& group, std::string_view prefix) {
    const std::string_view option = group.SelectedOption;
    int number = 0;
    // The prefix is tested first, so the digits are looked for only inside the option. Missing
    // digits and a number too large for int both give an empty result.
    if (!option.starts_with(prefix) ||
        std::from_chars(option.begin() + prefix.size(), option.end(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}
