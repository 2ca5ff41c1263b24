// An explosion, which plays its pictures once in front of everything and then destroys itself.
#pragma once

#include "engine/render/sprite_renderer.h"

#include <vector>

class CarBurst : public Component {
public:
    void TurnOn();

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;

    Handle<SpriteRenderer> MySprite;
    std::vector<const Sprite*> SpriteCycle;
    std::size_t spindex = 0;
    float spritecycle = 0;
    float spritecyclemax = 15;
    bool isactive = false;
};
