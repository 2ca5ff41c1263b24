// One named picture in the atlas. A sprite has a body, which is what counts for its bounds and its depth, and a
// picture, which is the body together with any shadow that reaches past it.
#pragma once

#include "engine/math/rect.h"

#include <string>

struct Sprite {
    std::string name;

    // Where the picture lies in the atlas, in pixels from the top left corner of its page.
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Both in whole units from the sprite's pivot, the point that stands at its object's position.
    Rect body;
    Rect picture;

    // No pixel lets anything through, so it can be copied instead of blended.
    bool opaque = false;
};
