// A rectangle of the interface, and the base of labels and images; an object has at most one. A plain Widget draws
// nothing: it groups its children, fades them with its alpha, or takes clicks.
//
// Scene fields: `size`; `pivot`, the point that stands at the object's position, from [0, 0] at the lower left to
// [1, 1]; `color`, whose alpha also fades the children; `blocksClicks`; and `depth`, which lifts it and its children
// above the others of its panel. At equal depth, what comes later in the tree lies in front.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

class Painter;
struct Placement;

class Widget : public Component {
public:
    Vec2 size() const { return extent; }
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, extent.y}); }
    void setHeight(float height) { setSize({extent.x, height}); }

    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void setAlpha(float alpha) { tint.a = alpha; }

    int depth() const { return lift; }
    void setDepth(int depth) { lift = depth; }

    // Whether a click on it ends here instead of reaching what lies beneath. Buttons and their kin turn this on.
    bool blocksClicks() const { return blocking; }
    void setBlocksClicks(bool blocks) { blocking = blocks; }

    // Measured from its object's position, before the object's scale.
    Rect localRect() const;

protected:
    void configure(Fields& fields) override;

    // The size it takes along an axis where none is given.
    virtual Vec2 naturalSize() const { return {}; }

private:
    friend class Ui;

    virtual void draw(Painter&, const Placement&) const {}

    Vec2 extent;
    Vec2 pivot{0.5F, 0.5F};
    Color tint;
    int lift = 0;
    bool blocking = false;
};

// For components that take clicks through the widget on their object.
void claimClicks(const Component& control);
void expectWidget(const Component& control, ContentCheck& check);
