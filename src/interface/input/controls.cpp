/*
 * Fills two binding profiles at creation and answers queries by passing an action's binding to the
 * engine's input. ButtonDown adds a latch per action: reporting a press disarms it, and
 * updateLatches arms it again once the action is no longer held. Both profiles read the same input
 * but keep separate latches, so Controls updates the two together.
 */
#include "interface/input/controls.h"

#include "engine/engine.h"
#include "engine/input/input.h"

void ControlProfile::ControlProfileNormal() {
    bind(PadControl::FaceBottom, PadControl::FaceRight);
}

void ControlProfile::ControlProfileSwitch() {
    bind(PadControl::FaceRight, PadControl::FaceBottom);
}

void ControlProfile::DumbAndroid() {
    bindings = {};
    // The latches begin as false, so without this ButtonDown would miss presses until
    // updateLatches had run.
    ButtonDownRecord.fill(true);
}

void ControlProfile::bind(PadControl confirm, PadControl cancel) {
    // Clears first, so that on Android the return below leaves a profile with no bindings and
    // armed latches.
    DumbAndroid();
    if (engine().platform().isAndroid()) return;

    const auto set = [this](Action action, InputAction controls) { bindings[static_cast<int>(action)] = controls; };
    set(Action::Left, {{Key::Left, Key::A}, {PadControl::DPadLeft, PadControl::StickLeft}});
    set(Action::Right, {{Key::Right, Key::D}, {PadControl::DPadRight, PadControl::StickRight}});
    set(Action::Up, {{Key::Up, Key::W}, {PadControl::DPadUp, PadControl::StickUp}});
    set(Action::Down, {{Key::Down, Key::S}, {PadControl::DPadDown, PadControl::StickDown}});
    set(Action::Confirm, {{Key::Z, Key::Return}, {confirm}});
    set(Action::Cancel, {{Key::X}, {cancel}});
    set(Action::LeftButton, {{Key::C}, {PadControl::FaceLeft}});
    set(Action::TopButton, {{Key::V}, {PadControl::FaceTop}});
    set(Action::RightTrigger, {{}, {PadControl::RightTrigger, PadControl::RightBumper}});
    set(Action::LeftTrigger, {{}, {PadControl::LeftTrigger, PadControl::LeftBumper}});
    set(Action::StartButton, {{Key::Escape}, {PadControl::Start}});
}

bool ControlProfile::ButtonDown(Action action) {
    // Code that needs the triggers has to use wasPressed, isHeld or isDown.
    if (action == Action::RightTrigger || action == Action::LeftTrigger) return false;
    bool& armed = ButtonDownRecord[static_cast<int>(action)];
    // If two callers ask about Confirm in the frame it is pressed, the first gets true and disarms
    // the latch, and the second gets false. A query without a press leaves the latch armed.
    if (!armed || !wasPressed(action)) return false;
    armed = false;
    return true;
}

bool ControlProfile::wasPressed(Action action) const {
    return engine().input().wasPressed(binding(action));
}

bool ControlProfile::isHeld(Action action) const {
    return engine().input().isHeld(binding(action));
}

void ControlProfile::updateLatches() {
    // An action that is still held keeps its latch as it is, so holding a button does not count as
    // pressing it again.
    for (int i = 0; i < actionCount; ++i)
        if (!isHeld(static_cast<Action>(i))) ButtonDownRecord[i] = true;
}

void Controls::updateLatches() {
    ControlSet1.updateLatches();
    ControlSet2.updateLatches();
}

void Controls::create() {
    ControlSet1.ControlProfileNormal();
    ControlSet2.ControlProfileSwitch();
}

void spendPresses() {
    // Acts on the input that both profiles read, and so reaches further than a latch, which covers
    // one action of one profile.
    engine().input().spendPresses();
}
