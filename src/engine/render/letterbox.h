// A picture of one size shown as large as it fits on a screen of another: centred, its shape kept, with bars where
// the shapes differ.
#pragma once

#include "engine/math/vec2.h"
#include "engine/render/pixel_rect.h"

#include <algorithm>
#include <cmath>

struct Letterbox {
    PixelSize picture;
    PixelSize screen;

    float scale() const {
        return std::min(static_cast<float>(screen.width) / static_cast<float>(picture.width),
                        static_cast<float>(screen.height) / static_cast<float>(picture.height));
    }

    PixelRect placed() const {
        const int width = static_cast<int>(std::lround(static_cast<float>(picture.width) * scale()));
        const int height = static_cast<int>(std::lround(static_cast<float>(picture.height) * scale()));
        return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
    }

    // From a pixel of the screen to one of the picture, and back.
    Vec2 toPicture(Vec2 pixel) const { return (pixel - corner()) / stretch(); }
    Vec2 toScreen(Vec2 pixel) const { return pixel * stretch() + corner(); }

    // Where the picture's top left corner lies on the screen, and how much larger each of its pixels is there.
    Vec2 corner() const { return {static_cast<float>(placed().x), static_cast<float>(placed().y)}; }
    Vec2 stretch() const {
        return {static_cast<float>(placed().width) / static_cast<float>(picture.width),
                static_cast<float>(placed().height) / static_cast<float>(picture.height)};
    }
};
