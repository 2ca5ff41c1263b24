// Draws the eye to a label: whenever it gets a new text it swells by the share `swell`, and settles again.
#pragma once

#include "engine/scene/component.h"

#include <string>

class Label;

class PopOnChange : public Component {
private:
    void configure(Fields& fields) override;
    void lateUpdate() override;

    Handle<Label> label;
    std::string shown;
    float swell = 0.4F;
    // From 1 at the change to 0 at rest.
    float left = 0;
};
