/*
 * Sets glibc's mmap threshold, so blocks of 4 MiB and up get mappings of their own.
 */
#include "core/ProcessMemory.h"
#include <malloc.h>

namespace ProcessMemory {

void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

} // namespace ProcessMemory
