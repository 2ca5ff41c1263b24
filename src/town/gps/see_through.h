// Fades the panel on its object while it would hide the courier, or what the courier has in reach, as happens near an
// area's edge, where the camera stops and the courier walks on towards the corner of the screen.
#pragma once

#include "engine/scene/component.h"

class SeeThrough : public Component {
private:
    void check(ContentCheck& check) const override;
    void lateUpdate() override;
};
