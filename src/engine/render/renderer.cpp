/*
 * Keeps a live renderer listed in its stage's grid. listedReach remembers the rectangle it was
 * last listed under, because move and remove are given that one, not the current reach.
 */
#include "engine/render/renderer.h"

#include "engine/render/stage.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

void Renderer::configure(Fields& fields) {
    fields.read("order", drawOrder);
    fields.read("color", tint);
}

void Renderer::reachChanged() {
    if (!isLive()) return;
    const Rect before = std::exchange(listedReach, reach());
    scene().stage().renderers.move(this, before, listedReach);
}

void Renderer::onEnable() {
    listedReach = reach();
    scene().stage().renderers.insert(this, listedReach);
}

void Renderer::onDisable() {
    scene().stage().renderers.remove(this, listedReach);
}
