/*
 * Tries whole zooms from the camera's own downwards until the room, centred or lowered, is clear
 * of the panel and still on the screen.
 */
#include "town/view/room_frame.h"

#include <cmath>

std::optional<RoomFrame> frameRoom(Vec2 room, PixelSize screen, int zoom, const Rect& panel) {
    const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (room.x * static_cast<float>(zoom) > pixels.x || room.y * static_cast<float>(zoom) > pixels.y)
        return std::nullopt;
    for (int tried = zoom; tried >= 1; --tried) {
        const Vec2 size = room * static_cast<float>(tried);
        const Rect centred = Rect::around(pixels / 2, size);
        if (!centred.overlaps(panel)) return RoomFrame{tried, 0};
        // Rounded up to whole units, so that no overlap is left: 25 pixels at zoom 3 lower the
        // room by 9.
        const float lowered = std::ceil((panel.max.y - centred.min.y) / static_cast<float>(tried));
        if (centred.max.y + lowered * static_cast<float>(tried) <= pixels.y) return RoomFrame{tried, lowered};
    }
    // No zoom cleared the panel, so the room stays centred at zoom 1.
    return RoomFrame{};
}
