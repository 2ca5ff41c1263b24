/*
 * Draws from one 64-bit state that moves on with each call of next, so with a seed the order of
 * the draws decides what each one gets.
 */
#include "engine/platform/random.h"

#include <fmt/core.h>

#include <random>

namespace {

std::uint64_t systemBits() {
    static std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace

Random::Random(std::optional<std::uint64_t> seed) : state(seed ? *seed : systemBits()), seeded(seed.has_value()) {}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits because the span can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::range(float low, float high) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    // The top 24 bits run from 0 to 16777215, and dividing by that same largest value lets the
    // fraction reach both 0 and 1.
    const double fraction = static_cast<double>(next() >> 40) / steps;
    return static_cast<float>(low + (double{high} - low) * fraction);
}

std::uint8_t Random::secureByte() {
    // Without a seed this leaves the state alone, so it doesn't shift later draws; with one it
    // uses up a draw.
    return static_cast<std::uint8_t>(seeded ? next() >> 56 : systemBits());
}

std::string Random::uniqueId() {
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffffffffffff);
}

// A counter with a well-mixed output (the SplitMix generator).
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}
