/*
 * Converts samples to and from a sign bit, three exponent bits and four mantissa bits, stored
 * inverted.
 */
#include "engine/audio/mu_law.h"

#include <algorithm>

namespace {

constexpr int bias = 0x84;
constexpr int loudest = 32635;
constexpr int signBit = 0x80;

} // namespace

std::uint8_t toMuLaw(std::int16_t value) {
    const int sign = value < 0 ? signBit : 0;
    const int magnitude = std::min(value < 0 ? -value : static_cast<int>(value), loudest) + bias;
    int exponent = 7;
    // Finds the highest set bit: 1000 becomes 1132 with the bias, so the exponent is 3, the
    // mantissa 1 and the code 0xCE.
    for (int mask = 0x4000; exponent > 0 && (magnitude & mask) == 0; mask >>= 1) --exponent;
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<std::uint8_t>(~(sign | (exponent << 4) | mantissa));
}

std::int16_t fromMuLaw(std::uint8_t code) {
    const int bits = ~code & 0xFF;
    const int exponent = (bits >> 4) & 0x07;
    // 0xCE gives (8 + 132) * 8 - 132 = 988 for the original 1000.
    const int magnitude = ((((bits & 0x0F) << 3) + bias) << exponent) - bias;
    return static_cast<std::int16_t>((bits & signBit) != 0 ? -magnitude : magnitude);
}
