// The few words in which the dispatcher's rows are written. Order matters everywhere: the press-once query spends the
// press it reports, so it is asked last, only when everything else about a row holds.
#pragma once

#include "interface/focus/focus_group.h"
#include "interface/input/controls.h"

#include <optional>

// Whether the rows after this one are still looked at in this frame.
enum class Pass { GoesOn, Ends };

// Runs these blocks of rows in order.
Pass untilOneEnds(std::initializer_list<Pass (*)()> blocks);

// The press-once query. Of several actions, each is asked only if those before it were not pressed.
template <class... Actions>
bool pressedOnce(Actions... actions) {
    return (controls().ButtonDown(actions) || ...);
}

// Pressed in this frame, whoever else has seen it.
template <class... Actions>
bool pressedNow(Actions... actions) {
    return (controls().wasPressed(actions) || ...);
}

bool keyDown(Key key);

// A chat or a story's words are on the screen, and what the courier does on foot waits for them.
bool someoneIsSpeaking();

// Up scrolls the group back and Down forward, asked in the order given. True when either was pressed.
bool scrollOn(std::initializer_list<Action> directions, ControllerSelectParent& group);
// The 3 of a selected option "loadbox3"; empty for an option that isn't this prefix and a number.
std::optional<int> optionNumber(const ControllerSelectParent& group, std::string_view prefix);
