// The colours that art is drawn in: named ramps of four steps, and the few special paints that act on what is under
// them.
#pragma once

#include "bake/palette_file.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake::art {

struct Pixel {
    enum class Kind : std::uint8_t {
        Empty,
        Paint,
        Shade, // moves the paint it lands on along its ramp
        Shadow,
    };

    std::uint32_t rgb = 0;
    Kind kind = Kind::Empty;
    std::uint8_t alpha = 255;
    std::int16_t steps = 0;

    static Pixel shade(int steps) { return {0, Kind::Shade, 255, static_cast<std::int16_t>(steps)}; }
    static Pixel shadow() { return {0, Kind::Shadow}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isPaint() const { return kind == Kind::Paint; }
    // Glows and other faint paint take no outline.
    bool isSolid() const { return isPaint() && alpha >= 128; }
};

using Ramp = std::vector<Pixel>;

class Palette {
public:
    static constexpr int rampSteps = 4;

    // From the text of the palette file.
    explicit Palette(std::string_view source);

    bool has(std::string_view name) const { return colors.contains(name); }
    // These two throw std::invalid_argument for a name that isn't known.
    Pixel color(std::string_view name) const;
    // A ramp's steps, a list's colours, or one colour.
    Ramp ramp(std::string_view name) const;

    // What shows where `top` is laid on `bottom`.
    Pixel blend(Pixel bottom, Pixel top) const;
    // As 0xAARRGGBB.
    std::uint32_t toArgb(Pixel pixel) const;

private:
    Pixel shaded(Pixel paint, int steps) const;

    ColorNames colors;
    std::map<std::uint32_t, std::string> names;
};

} // namespace bake::art
