// What the courier, the other characters and the car have in common: a look from the walk tables, a facing, a cycle of
// four moving pictures and a footprint. Scene fields: `CharId`, `MySprite` (its own by default), `AnimDirection`,
// `AnimationSpeed` and `footprint` ([left, bottom, right, top] from its position).
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "town/figures/footprint.h"

class Walker : public Component {
public:
    std::string CharId;
    Handle<SpriteRenderer> MySprite;
    MoveDirection AnimDirection = MoveDirection::down;
    int AnimationFrame = 1;
    // Ticks from one picture to the next.
    float AnimationSpeed = 30;

    Vec2 position() const { return object().position(); }
    // Where it is now, in the world, and the same around the origin.
    Footprint footprint() const { return ownFootprint.at(position()); }
    const Footprint& localFootprint() const { return ownFootprint; }

    // Shows the picture of the present look, facing and frame.
    void showFrame();

protected:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;

    void showStanding();
    // Goes on to the next moving picture, and says so, whenever enough ticks have gathered.
    bool animate(float ticks);

private:
    Footprint ownFootprint;
    float ACurrentDelay = 0;
};
