#include "playtest/player.h"

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "interface/input/controls.h"
#include "playtest/failure.h"
#include "playtest/playtest.h"
#include "playtest/screen.h"

#include <bit>

namespace {

// Clear of the numbers that scripts give their own fingers.
constexpr int clickingFinger = 1000;

template <class Control>
Control firstOf(ControlBits bits) {
    if (bits == 0) throw Failure("nothing on this device is bound to that action");
    return static_cast<Control>(std::countr_zero(bits));
}

} // namespace

bool Player::usesTouch() const {
    return engine().platform().isPhone();
}

void Player::hold(Action action, bool down) {
    if (down == heldActions.contains(action)) return;
    if (down) {
        const InputAction& bound = controls().binding(action);
        if (attached)
            heldActions[action] = firstOf<PadControl>(bound.padControls);
        else
            heldActions[action] = firstOf<Key>(bound.keys);
    }
    const auto control = heldActions[action];
    if (const Key* key = std::get_if<Key>(&control))
        sendKey(*key, down);
    else if (attached)
        attached->set(std::get<PadControl>(control), down);
    if (!down) heldActions.erase(action);
}

void Player::press(Action action) {
    for (const bool down : {true, false}) {
        hold(action, down);
        test.step();
    }
}

void Player::releaseAll() {
    while (!heldActions.empty()) hold(heldActions.begin()->first, false);
    while (!fingers.empty()) lift(fingers.begin()->first);
}

void Player::click(Vec2 pixel) {
    if (!usesTouch()) sendMouseMove(pixel);
    test.step();
    usesTouch() ? touch(clickingFinger, pixel) : sendMouseButton(pixel, true);
    test.step();
    usesTouch() ? lift(clickingFinger) : sendMouseButton(pixel, false);
    test.step();
}

void Player::click(const std::string& page, const std::string& child) {
    const std::optional<Vec2> pixel = pixelOf(page, child);
    if (!pixel) throw Failure("\"" + child + "\" of \"" + page + "\" is not shown");
    click(*pixel);
}

void Player::touch(int finger, Vec2 pixel) {
    const bool isNew = fingers.insert_or_assign(finger, pixel).second;
    sendFinger(finger, isNew ? FingerPhase::Down : FingerPhase::Move, pixel, engine().window().size());
}

void Player::lift(int finger) {
    if (const auto lifted = fingers.extract(finger))
        sendFinger(finger, FingerPhase::Up, lifted.mapped(), engine().window().size());
}

void Player::attachPad(PadMake make) {
    if (attached) throw Failure("a pad is attached already");
    attached.emplace(make);
}

void Player::detachPad() {
    pad();
    attached.reset();
}

VirtualPad& Player::pad() {
    if (!attached) throw Failure("no pad is attached");
    return *attached;
}
