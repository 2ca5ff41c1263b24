/*
 * Looks up the control that belongs to a pick and reports whether it was pressed, accepting a
 * trigger as well for the outer two.
 */
#include "delivery/games/picks.h"

#include "interface/input/controls.h"

bool pickPressed(int pick) {

    // The index is not checked, so the number must satisfy isPick.
    const Action action = pickActions[pick];
    if (action == Action::Left) return controls().wasPressed(Action::LeftTrigger) || controls().ButtonDown(action);
    if (action == Action::Right) return controls().wasPressed(Action::RightTrigger) || controls().ButtonDown(action);
    return controls().wasPressed(action);
}
