/*
 * Makes the basic figures as separate pictures. Most of them give Picture::from a function that
 * decides the colour at one x, y, with the small tests at the top telling inside from outside;
 * polyline stamps a square nib along its points instead. Shaded figures pick ramp steps through
 * stepOf, with higher steps towards a light at the upper left. The random figures draw from the
 * caller's Random and so advance its state.
 */
#include "bake/art/brushes.h"

#include "engine/platform/random.h"

#include <algorithm>
#include <cmath>

namespace bake::art {

namespace {

// A plain remainder is negative for negative values. With period 2, -1 gives 1. The period must be
// above 0.
int wrapped(int value, int period) {
    return (value % period + period) % period;
}

// Where a pixel's middle lies along a span, from -1 to 1.
double across(int position, int start, int length) {
    // A span of four gives -0.75, -0.25, 0.25 and 0.75, the same on both sides of the middle.
    return (2.0 * (position - start) + 1) / length - 1;
}

bool inEllipse(const Box& box, int x, int y) {
    // A little inside the true curve, or small circles come out square.
    const double limit = 1 - 0.2 / std::max(box.width, box.height);
    return std::hypot(across(x, box.x, box.width), across(y, box.y, box.height)) <= limit;
}

bool inRounded(const Box& box, int radius, int x, int y) {
    // The radius is held to half the shorter side, so that opposite corners don't overlap.
    radius = std::min({radius, box.width / 2, box.height / 2});
    // Above 0 only within `radius` of a side, and a pixel is in a corner when both are. With
    // radius 2 the outermost pixel has 2 and 2, a distance of 2.83, and is cut; its neighbour has
    // 1 and 2, or 2.24, and stays within 2.3.
    const int intoCornerX = radius - std::min(x - box.x, box.right() - 1 - x);
    const int intoCornerY = radius - std::min(y - box.y, box.bottom() - 1 - y);
    return box.contains(x, y) &&
           (intoCornerX <= 0 || intoCornerY <= 0 || std::hypot(intoCornerX, intoCornerY) <= radius + 0.3);
}

// Counts the edges to the right of the point; an odd number means inside. The ring must end with
// its first corner again, or the last edge is missing.
bool inPolygon(const std::vector<Point>& ring, int x, int y) {
    bool inside = false;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Point a = ring[i - 1];
        const Point b = ring[i];
        // The first comparison also skips level edges, which would divide by zero in the second.
        if ((a.y > y) != (b.y > y) && x < a.x + 1.0 * (b.x - a.x) * (y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

} // namespace

Pixel stepOf(const Ramp& ramp, int step) {
    return ramp[std::clamp(step, 0, static_cast<int>(ramp.size()) - 1)];
}

Picture rectangle(const Box& box, Pixel color, int radius) {
    return Picture::from(box, [&](int x, int y) { return inRounded(box, radius, x, y) ? color : Pixel{}; });
}

Picture litBox(const Box& box, const Ramp& ramp, int radius) {
    const auto inside = [&](int x, int y) { return inRounded(box, radius, x, y); };
    return Picture::from(box, [&](int x, int y) {
        if (!inside(x, y)) return Pixel{};
        // The lower and right rim is tested first, so it wins where it meets the lit upper and
        // left rim. In a 3 by 3 box with radius 0 the top left is step 3, the middle 2 and the top
        // right 1.
        if (!inside(x, y + 1) || !inside(x + 1, y)) return stepOf(ramp, 1);
        return stepOf(ramp, inside(x, y - 1) && inside(x - 1, y) ? 2 : 3);
    });
}

Picture ellipse(const Box& box, Pixel color) {
    return Picture::from(box, [&](int x, int y) { return inEllipse(box, x, y) ? color : Pixel{}; });
}

Picture blob(const Box& box, const Ramp& ramp, double roughness, Random& random) {
    // Roughness comes in flecks two pixels wide, which read as leaves where single pixels read as noise.
    double fleck = 0;
    return Picture::from(box, [&](int x, int y) {
        // A new fleck starts where x + y is even and carries over to the next pixel, so the pairs
        // shift by one from row to row. It is drawn before the outline test, so the box alone
        // decides how many random numbers are used.
        if (wrapped(x + y, 2) == 0) fleck = random.range(-1.0f, 1.0f) * roughness;
        const double u = across(x, box.x, box.width);
        const double v = across(y, box.y, box.height);
        // Only the outermost ring can lose pixels, and a roughness below 0.18 never takes one.
        const bool nibbled = !inEllipse(box.grown(-1), x, y) && fleck < -0.18;
        if (!inEllipse(box, x, y) || nibbled) return Pixel{};
        // The light sits up and left of the middle. Without a fleck the middle is 0.57 away and
        // gets step 2, while u and v of 0.7 give 1.56 and step 0.
        const double fromLight = std::hypot(u + 0.35, v + 0.45) + fleck * 0.6;
        return stepOf(ramp, fromLight < 0.42 ? 3 : fromLight < 0.92 ? 2 : fromLight < 1.34 ? 1 : 0);
    });
}

Picture bands(const Box& box, const Ramp& colors) {
    constexpr double dither[2][2] = {{-0.18, 0.06}, {0.18, -0.06}};
    return Picture::from(box, [&](int x, int y) {
        // With two colours over nine rows, the fifth row comes to exactly 1.0. The dither pushes
        // some of its pixels below 1 and others above, which mixes both colours there.
        const double band = (y - box.y + 0.5) / box.height * colors.size();
        return stepOf(colors, static_cast<int>(band + dither[wrapped(y, 2)][wrapped(x, 2)]));
    });
}

Picture polyline(const std::vector<Point>& points, Pixel color, int width) {
    const auto nibAt = [&](Point point) {
        // An even width has no middle pixel, so the nib reaches one further right and down.
        return Box{point.x - (width - 1) / 2, point.y - (width - 1) / 2, width, width};
    };
    Box reach;
    for (const Point point : points) reach = reach.joined(nibAt(point));

    Picture picture(reach);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point is joined to itself, so a single point still leaves a mark.
        const Point from = points[i == 0 ? 0 : i - 1];
        const Point to = points[i];
        // One step per pixel of the longer direction leaves no gaps. The least is 1, as `along`
        // divides by it.
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        const auto along = [&](int a, int b, int step) {
            return a + static_cast<int>(std::lround(1.0 * (b - a) * step / steps));
        };
        for (int step = 0; step <= steps; ++step)
            nibAt({along(from.x, to.x, step), along(from.y, to.y, step)}).forEach([&](int x, int y) {
                picture.set(x, y, color);
            });
    }
    return picture;
}

Picture polygon(std::vector<Point> corners, Pixel color) {
    // Closes the ring for both the outline and inPolygon. There must be at least one corner.
    corners.push_back(corners.front());
    const Picture rim = polyline(corners, color, 1);
    // The outline fills in edge pixels that the inside test leaves out.
    return Picture::from(rim.bounds(), [&](int x, int y) { return inPolygon(corners, x, y) ? color : rim.at(x, y); });
}

// `share` is the chance of paint for each pixel: 0.25 colours about one in four.
Picture speckle(const Box& box, const Ramp& colors, double share, Random& random) {
    return Picture::from(box,
                         [&](int, int) { return random.range(0.0f, 1.0f) < share ? random.pick(colors) : Pixel{}; });
}

Picture tiled(const Box& box, const Picture& pattern, int stagger) {
    const Box& unit = pattern.bounds();
    return Picture::from(box, [&](int x, int y) {
        // Courses count rows of tiles from the top of the box, and each lies `stagger` further
        // right than the one above. With tiles 8 wide and a stagger of 4, the second course starts
        // at column 4 of the pattern. The pattern is read from 0, 0 and mustn't be empty.
        const int course = (y - box.y) / unit.height;
        return pattern.at(wrapped(x - box.x - course * stagger, unit.width), (y - box.y) % unit.height);
    });
}

} // namespace bake::art
