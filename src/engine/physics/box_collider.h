// A collider of one box. Scene fields: `size`, `offset` (of the box's centre from the object) and `layer`.
#pragma once

#include "engine/physics/collider.h"

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vec2 offset, Vec2 size, int onLayer)
        : Collider({Rect::around(offset, size)}, onLayer), box(Rect::around(offset, size)) {}

    Vec2 offset() const { return box.center(); }
    Vec2 size() const { return box.size(); }
    void setBox(Vec2 offset, Vec2 size);
    Rect bounds() const { return toWorld(box); }

private:
    void configure(Fields& fields) override;

    Rect box;
};
