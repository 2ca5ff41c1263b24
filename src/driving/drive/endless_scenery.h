// Dresses a road of any length with one stretch of scenery. Each child that falls half a stretch behind the camera is
// moved a whole stretch ahead, long before the player could see it go or come. Scene field: `length`.
#pragma once

#include "engine/scene/component.h"

class EndlessScenery : public Component {
public:
    // Lays the stretch from half its length before that x in the world to half its length after. The camera's passing
    // does the same.
    void arrangeAround(float middle);

private:
    void configure(Fields& fields) override;
    void lateUpdate() override;
    void onEnable() override { arranged = false; }

    float length = 0;
    float arrangedAround = 0;
    bool arranged = false;
};
