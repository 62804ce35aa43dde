#include "Engine/backend/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// A picture of a whole screen or so. Smaller blocks come and go as screens open, which would be slower if
// each were given fresh pages.
constexpr int large_block_bytes = 4 << 20;

}  // namespace

void give_large_blocks_their_own_pages() {
#if defined(__GLIBC__)
    // Setting it fixes it, so that the allocator no longer moves it.
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
}

}  // namespace engine
