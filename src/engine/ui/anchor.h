// Ties its object to an edge of the screen or of its parent's widget, so that a layout survives any window shape. The
// object's `at` is then measured from that point. Screen anchors assume that the object's ancestors sit at the centre.
//
// Scene fields: `to` (screen or parent); `edge`, from [-1, -1] at the lower left corner to [1, 1] at the upper right;
// `stretch` (none, x, y or both), which sizes the object's widget to the whole less `margin` on either side.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <array>

class Anchor : public Component {
public:
    enum class To { Screen, Parent };
    enum class Stretch { None, X, Y, Both };

    explicit Anchor(Stretch stretch = Stretch::None) : stretch(stretch) {}

    // Catches up with what it is tied to. Moves that code has made meanwhile are kept.
    void follow();

private:
    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    Rect frame() const;

    To target = To::Screen;
    Stretch stretch;
    Vec2 edge;
    Vec2 margin;
    Vec2 shift;
};

constexpr std::array<std::string_view, 2> enumNames(Anchor::To) {
    return {"screen", "parent"};
}

constexpr std::array<std::string_view, 4> enumNames(Anchor::Stretch) {
    return {"none", "x", "y", "both"};
}
