/*
 * Turns one frame of pointer input into hover, drags and at most one click. route takes each
 * pointer through press, move and release; a touch lives in `touches` while it is down and moves
 * to `clicks` if it ends on its button. clickNext then runs after all pointers are handled, and
 * clicks it doesn't reach wait for the next frame. All lookups go through objectAt, which shares
 * one list of placements that route clears first.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_view.h"
#include "engine/ui/text_entry.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace {

// In layout units. Less than this is the wobble of a click.
constexpr float dragThreshold = 12;
constexpr float wheelTravel = 48;
constexpr int doubleClickFrames = 18;
// The mouse shares the list of touches with the fingers, so it needs an id that no finger has.
constexpr std::int64_t mouseId = INT64_MIN;

template <class T>
T* partOf(const Object* object) {
    return object ? object->get<T>() : nullptr;
}

} // namespace

Object* PointerRouter::objectAt(Vec2 pixel) {
    if (placed.empty()) placed = owner.placements();
    const Widget* widget = clickedWidget(placed, owner.screen().toLayout(pixel));
    return widget ? &widget->object() : nullptr;
}

void PointerRouter::route(Input& input) {
    placed.clear();
    followMouse(input);
    follow(mouseId, input.mouse());
    for (const Pointer& finger : input.fingers()) follow(finger.id, finger);
    // The key presses are spent only if a button was really clicked.
    if (clickNext()) input.spendPresses();
}

void PointerRouter::followMouse(const Input& input) {
    const Pointer& mouse = input.mouse();
    underMouse = input.mouseIsInside() ? objectAt(mouse.position) : nullptr;
    // A mouse that lies still leaves the hover to the keys.
    if (mouse.movement != Vec2() || mouse.pressed) hovered = underMouse;
    if (input.wheel() == 0 || !underMouse) return;
    if (auto* view = underMouse->getAbove<DragView>()) view->dragBy({0, -input.wheel() * wheelTravel});
}

// The order lets a pointer that was pressed and let go within one frame pass through all steps and
// still click. For a pointer that isn't down, move and release find no touch and do nothing.
void PointerRouter::follow(std::int64_t id, const Pointer& pointer) {
    // Let go and pressed again within one frame.
    if (pointer.released && pointer.held) release(id);
    if (pointer.pressed) press(id, pointer.position);
    move(id, pointer.position);
    if (!pointer.held) release(id);
}

void PointerRouter::press(std::int64_t id, Vec2 pixel) {
    // Keeps at most one touch for each id.
    std::erase_if(touches, [&](const Touch& touch) { return touch.id == id; });
    Object* target = objectAt(pixel);
    touches.push_back({.id = id, .pixel = pixel, .over = target, .pressedAt = pixel, .pressed = target});
    if (auto* button = partOf<Button>(target)) button->held = button->isEnabled();
    if (auto* entry = partOf<TextEntry>(target); entry && entry->takesFocus) entry->setFocus(true);
}

void PointerRouter::move(std::int64_t id, Vec2 pixel) {
    for (Touch& touch : touches) {
        if (touch.id != id) continue;
        // Must come before touch.pixel is updated, as drag measures from the previous position.
        drag(touch, pixel);
        touch.pixel = pixel;
        touch.over = objectAt(pixel);
        if (touch.over == touch.pressed.get() && !touch.dragging) continue;
        // Sliding off ends the pressed look, and coming back doesn't restore it, though letting go
        // there still counts as a click unless a drag has begun.
        if (auto* button = partOf<Button>(touch.pressed)) button->held = false;
    }
}

void PointerRouter::drag(Touch& touch, Vec2 pixel) {
    auto* view = touch.pressed ? touch.pressed->getAbove<DragView>() : nullptr;
    if (!view || !view->isLive()) return;
    const ScreenLayout screen = owner.screen();
    // Until the drag begins, travel counts from the press, so no movement is lost. At 5 units
    // nothing happens, at 13 the view moves by 13, and at 15 by the 2 since the last frame.
    const Vec2 travel = screen.toLayout(pixel) - screen.toLayout(touch.dragging ? touch.pixel : touch.pressedAt);
    touch.dragging = touch.dragging || std::hypot(travel.x, travel.y) > dragThreshold;
    if (touch.dragging) view->dragBy(travel);
}

void PointerRouter::release(std::int64_t id) {
    const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.id == id; });
    if (found == touches.end()) return;
    // A copy, as erasing makes the iterator invalid.
    const Touch touch = *found;
    touches.erase(found);

    auto* button = partOf<Button>(touch.pressed);
    if (!button) return;
    button->held = false;
    if (touch.over == touch.pressed.get() && !touch.dragging) clicks.push_back(touch);
}

bool PointerRouter::clickNext() {
    while (!clicks.empty()) {
        const Touch touch = clicks.front();
        clicks.erase(clicks.begin());
        // A click may have waited a frame, so its button may be gone or covered by now; it is then
        // dropped and the next one tried.
        if (!touch.pressed || objectAt(touch.pixel) != touch.pressed.get()) continue;
        Button& button = *touch.pressed->get<Button>();
        // A dropped repeat leaves lastClick alone, so fast tapping doesn't prolong the wait.
        if (button.ignoresDoubleClick && repeatsLastClick(touch)) continue;
        // Recorded before click() runs, so nothing is needed from the button afterwards.
        lastClick = touch;
        repeatsUntilFrame = button.scene().time().frame + doubleClickFrames;
        button.click();
        return true;
    }
    return false;
}

// After a click in frame 100, one in frame 117 may be a repeat and one in frame 118 isn't. A click
// on another button counts too if it is within the drag threshold, as the first may have changed
// what lies under the pointer.
bool PointerRouter::repeatsLastClick(const Touch& click) const {
    if (click.pressed->scene().time().frame >= repeatsUntilFrame) return false;
    const Vec2 travel = owner.screen().toLayout(click.pixel) - owner.screen().toLayout(lastClick.pixel);
    return click.pressed.get() == lastClick.pressed.get() || std::hypot(travel.x, travel.y) <= dragThreshold;
}
