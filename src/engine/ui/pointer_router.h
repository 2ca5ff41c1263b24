// Follows the mouse and every finger from press to release, and turns what they do into hover, clicks and drags. Only
// the topmost widget that takes clicks is ever reached.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/handle.h"

#include <vector>

class Object;
class Ui;

struct Touch {
    int id = 0;
    Vec2 pixel;
    Handle<Object> over;

    Vec2 pressedAt;
    Handle<Object> pressed;
    bool dragging = false;
};

class PointerRouter {
public:
    static constexpr int mouseId = -1;

    explicit PointerRouter(Ui& ui) : owner(ui) {}

    // All in window pixels.
    void moveMouse(Vec2 pixel);
    void press(int id, Vec2 pixel);
    void move(int id, Vec2 pixel);
    void release(int id, Vec2 pixel);

private:
    friend class Ui;

    Object* objectAt(Vec2 pixel) const;
    void drag(Touch& touch, Vec2 pixel);

    Ui& owner;
    std::vector<Touch> touches;
    Handle<Object> hovered;
    Handle<Object> underMouse;
    Vec2 mousePixel;
};
