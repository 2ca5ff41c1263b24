#include "engine/render/blending.h"

#include <span>
#include <utility>
#include <vector>

// The inner loops have no branches, so that the compiler can do several pixels at a time.
namespace {

constexpr std::uint32_t redAndBlue = 0xff00ff;
constexpr std::uint32_t green = 0x00ff00;

// From 0 to 255 to 0 to 256, so that a shift can stand for the division and leave both ends exact.
std::uint32_t weightOf(std::uint32_t byte) {
    return byte + (byte >> 7);
}

std::uint32_t over(std::uint32_t below, std::uint32_t argb) {
    const std::uint32_t weight = weightOf(argb >> 24);
    const auto mix = [&](std::uint32_t channels) {
        return ((argb & channels) * weight + (below & channels) * (256 - weight)) >> 8 & channels;
    };
    return mix(redAndBlue) | mix(green);
}

std::uint32_t tinted(std::uint32_t argb, std::uint32_t tint) {
    const auto channel = [&](int shift) { return (argb >> shift & 255) * weightOf(tint >> shift & 255) >> 8 << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Which of `count` pixels shows in the middle of pixel `at` when they are stretched to `length`.
int nearest(int at, int length, int count, bool flipped) {
    const auto index = static_cast<int>((2 * std::int64_t{at} + 1) * count / (2 * std::int64_t{length}));
    return flipped ? count - 1 - index : index;
}

// One row of a picture, stretched and tinted. It serves for as many rows of the target as the stretch makes of it.
class Line {
public:
    Line(const PixelRect& visible, const Stretch& stretch, Color color)
        : columns(visible.width), pixels(visible.width), tint(color.toArgb()) {
        for (int x = 0; x < visible.width; ++x)
            columns[x] = stretch.from.x +
                         nearest(visible.x + x - stretch.to.x, stretch.to.width, stretch.from.width, stretch.flipX);
    }

    void read(const std::uint32_t* row) {
        if (std::exchange(source, row) == row) return;
        const auto shows = [&](int x) { return row[columns[x]] >> 24 != 0; };
        for (end = static_cast<int>(columns.size()); end > 0 && !shows(end - 1);) --end;
        for (begin = 0; begin < end && !shows(begin);) ++begin;

        const std::span<std::uint32_t> part = shown();
        std::transform(columns.begin() + begin, columns.begin() + end, part.begin(), [&](int x) { return row[x]; });
        if (tint != Color().toArgb())
            std::transform(part.begin(), part.end(), part.begin(), [by = tint](auto argb) { return tinted(argb, by); });
        opaque = std::all_of(part.begin(), part.end(), [](std::uint32_t argb) { return argb >> 24 == 255; });
    }

    void paint(std::uint32_t* row) {
        const std::span<std::uint32_t> part = shown();
        if (opaque)
            std::copy(part.begin(), part.end(), row + begin);
        else
            std::transform(part.begin(), part.end(), row + begin, row + begin,
                           [](std::uint32_t argb, std::uint32_t below) { return over(below, argb); });
    }

private:
    std::span<std::uint32_t> shown() { return {pixels.begin() + begin, pixels.begin() + end}; }

    std::vector<int> columns;
    std::vector<std::uint32_t> pixels;
    std::uint32_t tint;
    const std::uint32_t* source = nullptr;
    // Outside these it is clear.
    int begin = 0;
    int end = 0;
    bool opaque = false;
};

} // namespace

void blendColor(PixelRows target, const PixelRect& visible, Color color) {
    const std::uint32_t argb = color.toArgb();
    for (int y = visible.y; y < visible.y + visible.height; ++y) {
        std::uint32_t* const row = target.row(y) + visible.x;
        std::transform(row, row + visible.width, row, [argb](std::uint32_t below) { return over(below, argb); });
    }
}

void blendPicture(PixelRows target, const PixelRect& visible, PixelRows picture, const Stretch& stretch, Color tint) {
    Line line(visible, stretch, tint);
    for (int y = visible.y; y < visible.y + visible.height; ++y) {
        line.read(picture.row(stretch.from.y +
                              nearest(y - stretch.to.y, stretch.to.height, stretch.from.height, stretch.flipY)));
        line.paint(target.row(y) + visible.x);
    }
}
