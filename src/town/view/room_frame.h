// Where a room sits on the screen. A room smaller than the view stands on a dark ground, in the middle, unless a panel
// at the top of the screen would cover part of it: then it sits lower, just clear of the panel, and where even that
// leaves too little room, it is drawn at the next smaller whole zoom.
#pragma once

#include "engine/math/rect.h"

#include <optional>

struct RoomFrame {
    int zoom = 1;
    // How far below the middle of the view the room sits, in world units.
    float lowered = 0;
};

// `room` is the size of the room in world units and `panel` a part of the screen in pixels, y down from the top left.
// Nothing for a place larger than the view at the camera's zoom: that one scrolls, and the panels give way instead.
std::optional<RoomFrame> frameRoom(Vec2 room, PixelSize screen, int zoom, const Rect& panel);
