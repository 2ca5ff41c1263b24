/*
 * Draws uniform indices by rejection, and draws from a range with one number left out.
 */
#include "core/util/shuffle.h"

#include "engine/platform/random.h"

std::size_t secureIndex(std::size_t count, Random& random) {
    for (;;) {
        std::uint64_t drawn = 0;
        std::uint64_t largest = 0;
        while (largest < count) {
            drawn = drawn << 8 | random.secureByte();
            // For a count of 52 one byte is enough: 255 / 52 * 52 is 208, so 208 to 255 are drawn
            // again.
            largest = largest << 8 | 0xff;
        }
        // The uneven tail would favour the low indices.
        if (drawn < largest / count * count) return drawn % count;
    }
}

int RandomExclude(int /*min*/, int max, int exclude, Random& random) {
    if (exclude < 0 || exclude >= max) return random.range(0, max);
    if (max == 1) return 0;
    const int drawn = random.range(0, max - 1);
    // With max 5 and exclude 2, draws 0 to 3 become 0, 1, 3, 4.
    return drawn < exclude ? drawn : drawn + 1;
}
