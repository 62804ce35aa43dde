#include "Engine/backend/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void release_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void hand_back_large_blocks_when_freed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
}

}  // namespace engine
