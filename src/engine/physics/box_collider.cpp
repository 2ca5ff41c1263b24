/*
 * Reads one box from the scene fields, keeps it for later questions and hands it to Collider as
 * its only shape.
 */
#include "engine/physics/box_collider.h"

#include "engine/scene/fields.h"

void BoxCollider::configure(Fields& fields) {
    Collider::configure(fields);
    Vec2 offset;
    Vec2 size;
    fields.read("offset", offset);
    fields.require("size", size);
    setBox(offset, size);
}

void BoxCollider::setBox(Vec2 offset, Vec2 size) {
    box = Rect::around(offset, size);
    setBoxes({box});
}
