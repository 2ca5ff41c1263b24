// Base of everything that is drawn in the world. Higher draw orders are drawn in front; of two with the same order, the
// one made later. Scene fields: `order` and `color`.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

struct View;

class Renderer : public Component {
public:
    int order() const { return drawOrder; }
    void setOrder(int order) { drawOrder = order; }
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }

    // What must never be lost from sight shows faintly through whatever is drawn in front of it.
    bool showsThrough() const { return throughCover; }
    void setShowsThrough(bool shows) { throughCover = shows; }

    // All of the world that it may paint on.
    virtual Rect reach() const = 0;

protected:
    void configure(Fields& fields) override;
    void reachChanged();

private:
    friend class Stage;

    virtual void draw(const View& view) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { reachChanged(); }

    Rect listedReach;
    Color tint;
    int drawOrder = 0;
    bool throughCover = false;
};
