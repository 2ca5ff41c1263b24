// Makes its object's scale pulse, by the share `SizeVar` each way.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

class itemthrob : public Component {
public:
    void TurnOn() { ThrobOn = true; }
    // With `defaultsize` the scale at rest is put back.
    void Pause(bool defaultsize);

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;

    float SizeVar = 0.1F;
    bool ThrobOn = true;
    bool up = true;
    float size = 0;
    Vec2 origsize;
};
