// For a caption that leaves room for a control's icon. While `icon` shows nothing, as on a touch screen, the caption
// moves by `shift` to close the gap.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

class Image;

class BesideIcon : public Component {
private:
    void configure(Fields& fields) override;
    void create() override;
    void lateUpdate() override;

    Handle<Image> icon;
    Vec2 shift;
    Vec2 home;
};
