// Throws its children into the air, one after another, each time its object is switched on. They fall out of sight.
#pragma once

#include "engine/scene/component.h"

class Fountain : public Component {
private:
    void onEnable() override;
    void update() override;
    void placeChildren();

    float age = 0;
};
