/*
 * Places a sprite's rectangles in the world by the object's scale and position, and draws the
 * picture through the view. Every change of sprite goes through the pointer overload of setSprite,
 * which has the stage list the new reach.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/platform/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

void SpriteRenderer::configure(Fields& fields) {
    Renderer::configure(fields);
    fields.read("sprite", shown);
}

void SpriteRenderer::setSprite(const Sprite* sprite) {
    if (std::exchange(shown, sprite) != sprite) reachChanged();
}

void SpriteRenderer::setSprite(std::string_view name) {
    if (shown && shown->name == name) return;
    setSprite(scene().sprites().find(name));
    if (!shown) logLine("sprite not found: " + std::string(name));
}

Rect SpriteRenderer::bounds() const {
    return scaled(shown ? shown->body : Rect{}).moved(object().position());
}

Rect SpriteRenderer::reach() const {
    return scaled(shown ? shown->picture : Rect{}).moved(object().position());
}

void SpriteRenderer::draw(const View& view) const {
    if (!shown) return;
    const Vec2 scale = object().scale();
    // Taking off the drift keeps the distance to the camera steady. With the camera at 10.4, drawn
    // from 10, something at 12.7 snaps to 12 instead of 13.
    const Vec2 position = snapToUnit(object().position() - (travelsWithCamera ? view.drift : Vec2{}));
    const PixelRect place = view.toPixels(scaled(shown->picture).moved(position));
    const Color tint = color();
    view.canvas.draw(*shown, place,
                     {tint.withAlpha(tint.a * view.opacity), scale.x < 0, scale.y < 0, object().rotation()});
}

Rect SpriteRenderer::scaled(const Rect& local) const {
    // A negative scale can put min past max, so the result is built from two opposite corners.
    return Rect::between(local.min * object().scale(), local.max * object().scale());
}
