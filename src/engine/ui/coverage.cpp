#include "engine/ui/coverage.h"

#include <algorithm>
#include <cmath>

void Coverage::cover(int x, int y, const std::uint8_t* run, int length) {
    const int first = std::max(0, -x);
    const int last = std::min(length, size.width - x);
    if (y < 0 || y >= size.height || first >= last) return;
    std::uint8_t* const pixels = &values[y * size.width + x + first];
    std::transform(run + first, run + last, pixels, pixels,
                   [](std::uint8_t a, std::uint8_t b) { return a > b ? a : b; });
}

void Coverage::cover(const Coverage& other, int dx, int dy) {
    const std::uint8_t* row = other.values.data();
    for (int y = 0; y < size.height; ++y, row += size.width) cover(dx, y + dy, row, size.width);
}

// A disc is a stack of rows that get wider towards its middle. Widening one copy step by step serves them all, so the
// work follows the radius and not its square.
Coverage Coverage::grown(int radius) const {
    constexpr double rounding = 0.3;
    Coverage result(size);
    Coverage widened = *this;
    int reach = 0;
    for (int dy = radius; dy >= 0; --dy) {
        while (std::hypot(reach + 1, dy) <= radius + rounding) {
            ++reach;
            for (const int dx : {-reach, reach}) widened.cover(*this, dx, 0);
        }
        for (const int shift : {-dy, dy}) result.cover(widened, 0, shift);
    }
    return result;
}
