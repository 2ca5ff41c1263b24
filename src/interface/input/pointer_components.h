// Two small components for things that only make sense with a mouse.
#pragma once

#include "engine/scene/component.h"

// Switches its object off on phones.
class hidemobile : public Component {
private:
    void create() override;
};

// Logs the mouse coming, staying and going, for finding out which widget takes the pointer.
class gamepadmouse : public Component {
private:
    void update() override;

    bool wasOver = false;
};
