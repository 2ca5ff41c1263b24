// Cycles a sprite through a list of pictures, and can hide it for a while between rounds. Times are in walk ticks,
// sixty to the second. Scene fields: `NoteCycle`, `MaxDelay`, `DelayAfterLoop`, and `MySprite` if it is another
// object's.
#pragma once

#include "engine/scene/component.h"

#include <vector>

class SpriteRenderer;
struct Sprite;

class musicnote : public Component {
private:
    void configure(Fields& fields) override;
    void update() override;
    void showNext();

    Handle<SpriteRenderer> MySprite;
    std::vector<const Sprite*> NoteCycle;
    float MaxDelay = 0;
    float DelayAfterLoop = 0;

    float delay = 0;
    std::size_t cindex = 0;
    // What is left of the pause; below zero there is none.
    float currentdal = 0;
};
