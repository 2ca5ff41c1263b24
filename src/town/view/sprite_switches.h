// Small components that keep a picture in front of everything, or keep one that only helps with layout from being
// drawn.
#pragma once

#include "engine/render/sprite_renderer.h"

class forcespritefront : public Component {
private:
    void configure(Fields& fields) override;
    void update() override;

    Handle<SpriteRenderer> MySprite;
};

class hideSprite : public Component {
public:
    void FindSprite();

private:
    void configure(Fields& fields) override;
    void create() override;

    Handle<SpriteRenderer> mysprite;
};

// The tile map's solid cells stay.
class hideMapCollider : public Component {
private:
    void create() override;
};
