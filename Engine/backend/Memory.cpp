#include "Engine/backend/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int large_block_bytes = 1 << 20;

}  // namespace

void give_large_blocks_their_own_pages() {
#if defined(__GLIBC__)
    // Setting it fixes it, so that the allocator no longer moves it.
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
}

}  // namespace engine
