// Fades the widget on its object while the courier is behind it, as happens at an area's edge, where the camera stops.
#pragma once

#include "engine/scene/component.h"

class SeeThrough : public Component {
private:
    void check(ContentCheck& check) const override;
    void lateUpdate() override;
};
