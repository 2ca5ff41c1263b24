// Where and how one widget appears in this frame, with all that it inherits from the objects above it.
#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

#include <optional>
#include <vector>

class Button;
class Panel;
class Widget;

struct Placement {
    static constexpr float disabledAlpha = 0.5F;
    // How far a pressed button's face goes down.
    static constexpr float pressTravel = 3;

    Widget* widget = nullptr;
    const Button* button = nullptr; // the one on its own object
    Rect rect;
    Vec2 scale{1, 1};
    Color color;
    std::optional<Rect> clip;
    int panelDepth = 0;
    int depth = 0;

    bool contains(Vec2 point) const { return rect.contains(point) && (!clip || clip->contains(point)); }
};

// The widgets that these panels show, from back to front. Branches that are switched off aren't looked at.
std::vector<Placement> placeWidgets(std::vector<const Panel*> panels);
// The topmost of them that takes a click on that point of the layout, or null.
Widget* clickedWidget(const std::vector<Placement>& placed, Vec2 point);

Rect intersection(const Rect& a, const Rect& b);
