// Where a window goes on the desktop: all of it in sight, frame and title bar included, so that it can always be
// moved, and its buttons at the bottom can be reached. A plain rule of plain sizes, in the desktop's units.
#pragma once

#include "engine/math/vec2.h"

struct DesktopArea {
    int x = 0;
    int y = 0;
    PixelSize size;

    friend constexpr bool operator==(const DesktopArea&, const DesktopArea&) = default;
};

// What the window manager's frame adds on each side of the window's inside.
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    friend constexpr bool operator==(const FrameBorders&, const FrameBorders&) = default;
};

// The inside of the window: the wanted size, shrunk to its own shape where it and its frame would not fit the usable
// area, though never below the smallest size, and centred there. When even the smallest size is too large, its title
// bar stays at the top left of the area.
DesktopArea placeWindow(DesktopArea usable, FrameBorders borders, PixelSize wanted, PixelSize smallest);
