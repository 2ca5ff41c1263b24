#include "engine/platform/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    // This is glibc's own starting value, but left to itself it raises it to the largest block ever freed.
    constexpr int largeBlockBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}
