// Follows the mouse and every finger from press to release, and turns what they do into hover, clicks and drags. Only
// the topmost widget that takes clicks is ever reached.
//
// The player does one thing in a frame, so that each acts on the screen as the last has left it: of two clicks the
// second waits a frame, and a click spends the keys that were pressed with it.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/handle.h"
#include "engine/ui/placement.h"

#include <cstdint>
#include <vector>

class Input;
class Object;
class Ui;
struct Pointer;

struct Touch {
    std::int64_t id = 0;
    Vec2 pixel;
    Handle<Object> over;

    Vec2 pressedAt;
    Handle<Object> pressed;
    bool dragging = false;
};

class PointerRouter {
public:
    explicit PointerRouter(Ui& ui) : owner(ui) {}

    void route(Input& input);

private:
    friend class Ui;

    void followMouse(const Input& input);
    void follow(std::int64_t id, const Pointer& pointer);
    void press(std::int64_t id, Vec2 pixel);
    void move(std::int64_t id, Vec2 pixel);
    void release(std::int64_t id);
    bool clickNext();
    Object* objectAt(Vec2 pixel);
    bool repeatsLastClick(const Touch& click) const;
    void drag(Touch& touch, Vec2 pixel);

    Ui& owner;
    // Worked out once in a frame, and only if something points. Nothing is clicked until the last use of it.
    std::vector<Placement> placed;
    std::vector<Touch> touches;
    // Let go over the button that they pressed.
    std::vector<Touch> clicks;
    Touch lastClick;
    std::int64_t repeatsUntilFrame = 0;
    Handle<Object> hovered;
    Handle<Object> underMouse;
};
