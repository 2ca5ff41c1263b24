// A colour with its opacity, each part from 0 to 1. Parts outside that range are clamped when drawn.
#pragma once

#include <cstdint>

// Holds a colour as four floats and converts it to and from packed integers with alpha in the top
// byte.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
                static_cast<float>(hex & 0xff) / 255, 1};
    }
    // The top byte can stay in for rgb, which masks it away.
    static constexpr Color argb(std::uint32_t hex) { return rgb(hex).withAlpha(static_cast<float>(hex >> 24) / 255); }
    // Rounds to the nearest byte: 0.5 gives 256 / 2 = 128. A byte unpacked by rgb therefore comes
    // back unchanged.
    static constexpr std::uint8_t toByte(float part) {
        return part <= 0 ? 0 : part >= 1 ? 255 : static_cast<std::uint8_t>(static_cast<int>(part * 510 + 1) / 2);
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr std::uint32_t toArgb() const {
        return std::uint32_t{toByte(a)} << 24 | toByte(r) << 16 | toByte(g) << 8 | toByte(b);
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};
