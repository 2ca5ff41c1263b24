// The basic figures. Each comes as a picture of its own.
#pragma once

#include "bake/art/picture.h"

class Random;

namespace bake::art {

// A ramp shorter than four steps repeats its last.
Pixel stepOf(const Ramp& ramp, int step);

Picture rectangle(const Box& box, Pixel color, int radius);
Picture litBox(const Box& box, const Ramp& ramp, int radius);
Picture ellipse(const Box& box, Pixel color);
Picture blob(const Box& box, const Ramp& ramp, double roughness, Random& random);
Picture bands(const Box& box, const Ramp& colors);
Picture polyline(const std::vector<Point>& points, Pixel color, int width);
Picture polygon(std::vector<Point> corners, Pixel color);
Picture speckle(const Box& box, const Ramp& colors, double share, Random& random);
Picture tiled(const Box& box, const Picture& pattern, int stagger);

} // namespace bake::art
