/*
 * Turns what a player does into the system's input events and remembers what is held, so that
 * repeated calls send no second press and releaseAll can undo everything. Actions are resolved to
 * a key or pad control, which then goes the same way as one held directly. Positions come in as
 * pixels of the picture and are turned into screen positions just before sending. Only press and
 * click step frames; the rest waits for the caller to step.
 */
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

// The number of the lowest bit set is the control: bits 0110 give control 1.
template <class Control>
Control firstOf(ControlBits bits) {
    // Counting the zeros of an empty set would give the width of the type, which is no control.
    if (bits == 0) throw Failure("nothing on this device is bound to that action");
    return static_cast<Control>(std::countr_zero(bits));
}

// Whether that changed anything.
template <class Control>
bool setHeld(std::set<Control>& held, Control control, bool down) {
    // Inserting what is there or erasing what isn't changes nothing and gives false.
    return down ? held.insert(control).second : held.erase(control) > 0;
}

// A player points at the screen, where a picture that is scaled up to fill it has larger pixels.
Vec2 onScreen(Vec2 pixel) {
    const std::optional<Letterbox> scaled = engine().window().letterbox();
    return scaled ? scaled->toScreen(pixel) : pixel;
}

// Sent along with finger positions, so it must be in the same units as onScreen gives.
PixelSize screenSize() {
    const std::optional<Letterbox> scaled = engine().window().letterbox();
    return scaled ? scaled->screen : engine().window().size();
}

} // namespace

bool Player::usesTouch() const {
    return engine().platform().isPhone();
}

// The control chosen on the way down is kept until the release, so the same one is let go even if
// the binding changes or a pad comes or goes in between.
void Player::hold(Action action, bool down) {
    if (down == heldActions.contains(action)) return;
    if (down) {
        const InputAction& bound = controls().binding(action);
        if (attached)
            heldActions[action] = firstOf<PadControl>(bound.padControls);
        else
            heldActions[action] = firstOf<Key>(bound.keys);
    }
    std::visit([&](auto control) { hold(control, down); }, heldActions[action]);
    if (!down) heldActions.erase(action);
}

void Player::hold(Key key, bool down) {
    if (setHeld(heldKeys, key, down)) sendKey(key, down);
}

// Without a pad the control is still noted as held, but nothing is sent.
void Player::hold(PadControl control, bool down) {
    if (setHeld(heldPadControls, control, down) && attached) attached->set(control, down);
}

void Player::press(Action action) {
    for (const bool down : {true, false}) {
        hold(action, down);
        test.step();
    }
}

// Actions can simply be forgotten, as their controls are in the held sets too. Each hold and lift
// removes its entry, hence the loops take the first one until none is left.
void Player::releaseAll() {
    heldActions.clear();
    while (!heldKeys.empty()) hold(*heldKeys.begin(), false);
    while (!heldPadControls.empty()) hold(*heldPadControls.begin(), false);
    if (mouseHeldAt) holdMouse(*mouseHeldAt, false);
    while (!fingers.empty()) lift(fingers.begin()->first);
}

// The mouse moves with its button up first, so the game has a frame to see it hover. A finger
// can't hover, and that frame merely passes.
void Player::click(Vec2 pixel) {
    if (!usesTouch()) holdMouse(pixel, false);
    test.step();
    usesTouch() ? touch(clickingFinger, pixel) : holdMouse(pixel, true);
    test.step();
    usesTouch() ? lift(clickingFinger) : holdMouse(pixel, false);
    test.step();
}

void Player::click(const std::string& page, const std::string& child) {
    click(shownPixelOf(page, child));
}

void Player::touch(int finger, Vec2 pixel) {
    const bool isNew = fingers.insert_or_assign(finger, pixel).second;
    sendFinger(finger, isNew ? FingerPhase::Down : FingerPhase::Move, onScreen(pixel), screenSize());
}

// Lifts the finger where it last was. One that isn't down sends nothing.
void Player::lift(int finger) {
    if (const auto lifted = fingers.extract(finger))
        sendFinger(finger, FingerPhase::Up, onScreen(lifted.mapped()), screenSize());
}

// The move is always sent, the button only when it changes: holding at A, then at B, then
// releasing at B gives three moves, one press and one release.
void Player::holdMouse(Vec2 pixel, bool down) {
    sendMouseMove(onScreen(pixel));
    if (down != mouseHeldAt.has_value()) sendMouseButton(onScreen(pixel), down);
    mouseHeldAt = down ? std::optional(pixel) : std::nullopt;
}

void Player::resize(PixelSize size) {
    engine().window().resize(size);
}

void Player::attachPad(PadMake make) {
    if (attached) throw Failure("a pad is attached already");
    attached.emplace(make);
}

// Called for its check, which throws when there is no pad. What was held on the pad is forgotten
// along with it.
void Player::detachPad() {
    pad();
    attached.reset();
    heldPadControls.clear();
}

VirtualPad& Player::pad() {
    if (!attached) throw Failure("no pad is attached");
    return *attached;
}
