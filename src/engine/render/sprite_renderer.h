// Draws one sprite with its pivot at the object's position. A negative scale mirrors it. Scene field: `sprite`.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

class SpriteRenderer : public Renderer {
public:
    // Null when it shows nothing.
    const Sprite* sprite() const { return shown; }
    void setSprite(const Sprite* sprite);
    // A name that the atlas lacks is logged and shows nothing.
    void setSprite(std::string_view name);

    // For something that travels along with the camera: it then holds steady on the screen rather than on the ground.
    void setTravelsWithCamera(bool travels) { travelsWithCamera = travels; }

    // The sprite's body in the world, without its shadow.
    Rect bounds() const;
    Rect reach() const override;

private:
    void configure(Fields& fields) override;
    void draw(const View& view) const override;
    Rect scaled(const Rect& local) const;

    const Sprite* shown = nullptr;
    bool travelsWithCamera = false;
};
