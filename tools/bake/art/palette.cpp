/*
 * Looks up colours by name and decides what shows when one pixel is laid on another. The
 * constructor keeps a second table from colour value back to ramp name, so that shading can find
 * the neighbouring step of a paint that holds just its value. `blend` is the centre: pictures call
 * it for each pixel they lay, and it leaves shading to `shaded`.
 */
#include "bake/art/palette.h"

#include "bake/art/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::art {

namespace {

constexpr std::uint32_t shadowAlpha = 72;
// Colours outside the ramps are shaded by mixing in this much black or white for each step.
constexpr double mixPerStep = 0.18;

// Mixes each 8-bit channel separately and leaves the top byte zero. Black with 0.18 of white gives
// 46 per channel.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {0, 8, 16})
        mixed |= std::lround(std::lerp(from >> shift & 0xff, to >> shift & 0xff, share)) << shift;
    return mixed;
}

} // namespace

Palette::Palette(std::string_view source) : colors(readColorNames(source)) {
    // Names without a final digit stay out, as they have no steps to move along.
    for (const auto& [name, rgb] : colors)
        if (endsInDigit(name)) names[rgb] = name;
}

Pixel Palette::color(std::string_view name) const {
    // The special paints come before the table, so they can't be redefined by the palette.
    if (name == "none") return {};
    if (name == "dark") return Pixel::shade(-1);
    if (name == "light") return Pixel::shade(1);
    if (name == "shadow") return Pixel::shadow();

    const std::size_t slash = name.find('/');
    const auto found = colors.find(name.substr(0, slash));
    if (found == colors.end()) throw std::invalid_argument(fmt::format("\"{}\" is not a colour", name));
    // The part after the slash is the opacity: "stone3/0.45" gets an alpha of 0.45 * 255, rounded
    // to 115.
    const double opacity = slash == std::string_view::npos ? 1 : std::clamp(toNumber(name.substr(slash + 1)), 0.0, 1.0);
    return {found->second, Pixel::Kind::Paint, static_cast<std::uint8_t>(std::lround(opacity * 255))};
}

Ramp Palette::ramp(std::string_view name) const {
    Ramp steps;
    for (const std::string& item : itemsOf(name)) {
        // A name counts as a ramp when its step 0 exists; then it expands to four colours,
        // otherwise it must be a colour itself.
        if (!has(item + '0'))
            steps.push_back(color(item));
        else
            for (int step = 0; step < rampSteps; ++step) steps.push_back(color(item + std::to_string(step)));
    }
    return steps;
}

Pixel Palette::shaded(Pixel paint, int steps) const {
    const auto found = names.find(paint.rgb);
    if (found == names.end()) {
        // Capped at 1, since six steps would already make 1.08.
        paint.rgb = mix(paint.rgb, steps < 0 ? 0 : 0xffffff, std::min(1.0, std::abs(steps) * mixPerStep));
        return paint;
    }
    std::string name = found->second;
    // Swaps the final digit and stops at the ends: step 3 lightened by one stays 3.
    name.back() = static_cast<char>('0' + std::clamp(name.back() - '0' + steps, 0, rampSteps - 1));
    // Takes the colour value alone, so translucent paint keeps its alpha.
    paint.rgb = color(name).rgb;
    return paint;
}

// The order of the tests matters. An empty bottom takes whatever comes, even a shade, which then
// waits for paint to be laid under it.
Pixel Palette::blend(Pixel bottom, Pixel top) const {
    if (bottom.isEmpty()) return top;
    if (top.kind == Pixel::Kind::Shade) {
        // Two shades add up; on a shadow a shade does nothing.
        if (bottom.kind == Pixel::Kind::Shade) return Pixel::shade(bottom.steps + top.steps);
        return bottom.isPaint() ? shaded(bottom, top.steps) : bottom;
    }
    // A shadow on top never covers what is there.
    if (!top.isPaint() || top.alpha == 0) return bottom;
    if (top.alpha == 255 || !bottom.isPaint()) return top;

    // Alpha 128 over 128 gives 128 + 128 * (1 - 128 / 255), about 192, and the top colour's share
    // is 128 / 191.75, about 0.67.
    const double alpha = top.alpha + bottom.alpha * (1 - top.alpha / 255.0);
    return {mix(bottom.rgb, top.rgb, top.alpha / alpha), Pixel::Kind::Paint,
            static_cast<std::uint8_t>(std::lround(alpha))};
}

// Shades that found no paint come out fully transparent, like empty pixels.
std::uint32_t Palette::toArgb(Pixel pixel) const {
    if (pixel.kind == Pixel::Kind::Shadow) return shadowAlpha << 24 | color("ink0").rgb;
    return pixel.isPaint() ? static_cast<std::uint32_t>(pixel.alpha) << 24 | pixel.rgb : 0;
}

} // namespace bake::art
