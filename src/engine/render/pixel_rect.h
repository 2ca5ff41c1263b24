/*
 * Does rectangle arithmetic in whole pixels.
 */
#pragma once

#include <algorithm>

// In pixels from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Rectangles that don't meet give a negative size, which isEmpty reports: x 0 to 10 against x
    // 15 to 20 gives width -5.
    PixelRect within(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + width, other.x + other.width) - left,
                std::min(y + height, other.y + other.height) - top};
    }
};
