// The game's eleven actions with their keys and pad controls. Everything that reads buttons asks `controls()`, which is
// the normal profile or the one with Confirm and Cancel exchanged on the pad. Android has no bindings at all.
#pragma once

#include "core/feature.h"
#include "engine/input/controls.h"
#include "interface/input/action.h"

#include <array>

class ControlProfile {
public:
    void ControlProfileNormal();
    void ControlProfileSwitch();
    // No bindings, and every latch armed.
    void DumbAndroid();

    // The press-once query: a press is reported to the first who asks, and no other is until the action has been
    // released and the dispatcher has run. The triggers never answer it.
    bool ButtonDown(Action action);
    // These spend nothing.
    bool wasPressed(Action action) const;
    bool isHeld(Action action) const;
    // Held, or tapped too briefly to be seen held.
    bool isDown(Action action) const { return isHeld(action) || wasPressed(action); }

    // Arms the latches of released actions. Only Controls calls it.
    void updateLatches();
    const InputAction& binding(Action action) const { return bindings[static_cast<int>(action)]; }

private:
    void bind(PadControl confirm, PadControl cancel);

    std::array<InputAction, actionCount> bindings;
    std::array<bool, actionCount> ButtonDownRecord{};
};

class Controls : public Feature {
public:
    bool switchcontrollermode = false;

    ControlProfile& CC() { return switchcontrollermode ? ControlSet2 : ControlSet1; }
    // In both profiles: one put aside while an action was held must not still hold that press spent when it comes
    // back, or the first press after it would go unseen. Only the dispatcher calls it.
    void updateLatches();

private:
    void create() override;

    ControlProfile ControlSet1;
    ControlProfile ControlSet2;
};

inline ControlProfile& controls() {
    return feature<Controls>().CC();
}

// One press does one thing: after this call nobody sees a press for the rest of the frame.
void spendPresses();
