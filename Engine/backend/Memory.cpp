#include "Engine/backend/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

std::size_t releases = 0;

}  // namespace

void release_free_memory() {
    ++releases;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t release_count() {
    return releases;
}

void hand_back_large_blocks_when_freed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
}

}  // namespace engine
