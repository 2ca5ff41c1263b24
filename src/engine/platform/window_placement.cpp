/*
 * Fits a window and its frame into an area by raising the wanted size to the smallest, shrinking
 * it in proportion, and centring each direction by itself.
 */
#include "engine/platform/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace {

// Where an edge goes along one direction of the area, with the frame's near side ahead of it.
int centred(int areaStart, int areaLength, int outerLength, int nearBorder) {
    // An outer length of 1282 in 1920 leaves 319 ahead of the frame. When it is longer than the
    // area, the frame starts at the area's edge.
    return areaStart + std::max(0, (areaLength - outerLength) / 2) + nearBorder;
}

// The same shape, no larger than the room along either side.
PixelSize shrunkToFit(PixelSize wanted, PixelSize room) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    const auto across = [](int length, int numerator, int denominator) {
        return static_cast<int>(std::int64_t{length} * numerator / denominator);
    };
    // Compares the two ratios without dividing, in 64 bits against overflow. For 1920x1080 in
    // 1918x1047 the height is tighter, giving 1861x1047.
    if (std::int64_t{room.width} * wanted.height <= std::int64_t{room.height} * wanted.width)
        return {room.width, across(wanted.height, room.width, wanted.width)};
    return {across(wanted.width, room.height, wanted.height), room.height};
}

} // namespace

DesktopArea placeWindow(DesktopArea usable, FrameBorders borders, PixelSize wanted, PixelSize smallest) {
    const int frameWidth = borders.left + borders.right;
    const int frameHeight = borders.top + borders.bottom;
    wanted = {std::max(wanted.width, smallest.width), std::max(wanted.height, smallest.height)};
    const PixelSize size = shrunkToFit(wanted, {usable.size.width - frameWidth, usable.size.height - frameHeight});
    // Shrinking may have gone below the smallest size, so the limit is applied again, even at the
    // cost of the shape.
    const PixelSize kept{std::max(size.width, smallest.width), std::max(size.height, smallest.height)};
    return {centred(usable.x, usable.size.width, kept.width + frameWidth, borders.left),
            centred(usable.y, usable.size.height, kept.height + frameHeight, borders.top), kept};
}
