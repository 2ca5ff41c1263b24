// A window onto something larger. What lies below its object is cut off at its widget's edges, and dragging slides the
// `content` object, whose `contentSize` is measured from the upper left corner. A disabled view doesn't slide.
#pragma once

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

class DragView : public Component {
public:
    void dragBy(Vec2 distance);
    void setContentSize(Vec2 size);

private:
    void configure(Fields& fields) override;
    void check(ContentCheck& check) const override;
    void create() override;
    void slideTo(Vec2 wanted);

    Handle<Object> content;
    Vec2 contentSize;
    Vec2 slid;
};
