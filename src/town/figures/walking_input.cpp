/*
 * Gathers the directions asked for from keyboard, touch pad and game pad, asking each source only
 * if the ones before it gave nothing. Reading the keyboard also keeps the order in which keys went
 * down, which overridingKey uses, so read has to come first in a frame.
 */
#include "town/figures/walking_input.h"

#include "core/util/debug_log.h"
#include "core/util/lists.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "interface/input/touch_pad.h"

namespace {

struct DirectionKeys {
    MoveDirection direction;
    Key arrow;
    Key letter;
};

constexpr DirectionKeys directionKeys[] = {
    {MoveDirection::left, Key::Left, Key::A},
    {MoveDirection::right, Key::Right, Key::D},
    {MoveDirection::up, Key::Up, Key::W},
    {MoveDirection::down, Key::Down, Key::S},
};

DirectionSet readTouchPad() {
    const auto only = [](Action wanted, Action opposite) {
        return touchPad().isTouched(wanted) && !touchPad().isTouched(opposite);
    };
    DirectionSet touched{.left = only(Action::Left, Action::Right), .right = only(Action::Right, Action::Left)};
    // Sideways wins on the touch pad, so it never gives a diagonal. Touching both left and right
    // cancels them and lets up or down through.
    if (touched.horizontal()) return touched;
    return {.up = only(Action::Up, Action::Down), .down = only(Action::Down, Action::Up)};
}

DirectionSet readGamePad(const Pad& pad) {
    constexpr float deadZone = 0.2F;
    const Vec2 stick = pad.leftStick();
    // The stick must pass the dead zone: 0.2 gives nothing, 0.21 gives right.
    return {.left = stick.x < -deadZone || pad.isHeld(PadControl::DPadLeft),
            .right = stick.x > deadZone || pad.isHeld(PadControl::DPadRight),
            .up = stick.y > deadZone || pad.isHeld(PadControl::DPadUp),
            .down = stick.y < -deadZone || pad.isHeld(PadControl::DPadDown)};
}

} // namespace

DirectionSet WalkingInput::read() {
    const Platform& platform = engine().platform();
    DirectionSet pressed;
    if (!platform.isPhone() || inDevelopment()) pressed = readKeyboard();
    if (!pressed.any() && (platform.isPhone() || inDevelopment())) pressed = readTouchPad();
    const Pad* pad = engine().input().activePad();
    if (!pressed.any() && pad && !platform.isAndroid()) pressed = readGamePad(*pad);
    return pressed;
}

DirectionSet WalkingInput::readKeyboard() {
    const Input& input = engine().input();
    DirectionSet held;
    for (const auto& [direction, arrow, letter] : directionKeys) {
        // The newest press goes to the front. With left held, pressing up gives up, left; letting
        // go of up leaves left in charge again.
        if ((input.wasPressed(arrow) || input.wasPressed(letter)) && !contains(kbpriority, direction))
            kbpriority.insert(kbpriority.begin(), direction);
        held[direction] = input.isHeld(arrow) || input.isHeld(letter);
        if (!held[direction]) std::erase(kbpriority, direction);
    }
    return held;
}

std::optional<MoveDirection> WalkingInput::overridingKey() const {
    if (kbpriority.empty() || !(engine().platform().isWindows() || inDevelopment())) return std::nullopt;
    return kbpriority.front();
}
