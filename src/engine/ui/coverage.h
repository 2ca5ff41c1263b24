// How much of each pixel of a picture is covered by letters, row by row.
#pragma once

#include "engine/math/vec2.h"

#include <cstdint>
#include <vector>

struct Coverage {
    PixelSize size;
    std::vector<std::uint8_t> values;

    explicit Coverage(PixelSize size) : size(size), values(static_cast<std::size_t>(size.width) * size.height) {}

    // Lays a run of values over a row from that point on, keeping the larger of each two. What falls outside is
    // ignored.
    void cover(int x, int y, const std::uint8_t* run, int length);
    // With that much added all round every letter.
    Coverage grown(int radius) const;

private:
    void cover(const Coverage& other, int dx, int dy);
};
