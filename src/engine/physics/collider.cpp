/*
 * Keeps a collider's boxes listed in the physics grid while it is live. Each shape remembers the
 * world rectangle it was listed with, because the grid needs those same bounds to find the entry
 * again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

Collider::Collider(const std::vector<Rect>& boxes, int onLayer) : layerIndex(onLayer) {
    setBoxes(boxes);
}

void Collider::configure(Fields& fields) {
    fields.read("layer", layerIndex);
    // The mask is a 32-bit one shifted by the layer, so 31 is the last that has a bit.
    if (layerIndex < 0 || layerIndex > 31) fields.fail("layers go from 0 to 31");
}

// The grid holds pointers into shapes, so the entries must leave before the vector changes and
// return only when it is complete.
void Collider::setBoxes(const std::vector<Rect>& boxes) {
    if (isLive()) Collider::onDisable();
    shapes.clear();
    for (const Rect& box : boxes) shapes.push_back({box, {}});
    if (isLive()) Collider::onEnable();
}

Rect Collider::toWorld(const Rect& local) const {
    // A negative scale swaps the corners, and between puts them back in order.
    return Rect::between(local.min * object().scale(), local.max * object().scale()).moved(object().position());
}

void Collider::onEnable() {
    for (Shape& shape : shapes) {
        shape.world = toWorld(shape.local);
        scene().physics().grid.insert({&shape, &object(), mask(), serial()}, shape.world);
    }
}

void Collider::onDisable() {
    // Solids compare by shape alone, so the other parts can be left out.
    for (const Shape& shape : shapes) scene().physics().grid.remove({&shape}, shape.world);
}

void Collider::onMoved() {
    for (Shape& shape : shapes) {
        const Rect before = std::exchange(shape.world, toWorld(shape.local));
        scene().physics().grid.move({&shape, &object(), mask(), serial()}, before, shape.world);
    }
}
