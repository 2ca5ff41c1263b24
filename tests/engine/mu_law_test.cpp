#include "engine/audio/mu_law.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

TEST(MuLaw, KeepsTheStandardCodes) {
    struct Known {
        std::int16_t value;
        std::uint8_t code;
        std::int16_t back;
    };
    for (const Known known : {
             Known{0, 0xFF, 0},
             Known{-1, 0x7F, 0},
             Known{100, 0xF2, 104},
             Known{-1000, 0x4E, -988},
             Known{32767, 0x80, 32124},
             Known{-32768, 0x00, -32124},
         }) {
        EXPECT_EQ(toMuLaw(known.value), known.code) << known.value;
        EXPECT_EQ(fromMuLaw(known.code), known.back) << known.value;
    }
}

// Each value comes back within a thirty-second of itself, quiet ones within a few steps, and a louder value never
// comes back quieter than a softer one.
TEST(MuLaw, GivesEveryValueBackCloseToItself) {
    int previous = std::numeric_limits<int>::min();
    for (int value = std::numeric_limits<std::int16_t>::min(); value <= std::numeric_limits<std::int16_t>::max();
         ++value) {
        const int back = fromMuLaw(toMuLaw(static_cast<std::int16_t>(value)));
        ASSERT_LE(std::abs(back - value), (std::abs(value) + 132) / 32) << value;
        ASSERT_GE(back, previous) << value;
        previous = back;
    }
}

} // namespace
