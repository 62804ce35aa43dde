// How the process hands memory back to the system.
#pragma once

#include <cstddef>

namespace engine {

// Hands the heap's free pages back to the system. It takes some milliseconds, about one for each five
// megabytes handed back, which suits the end of a loading step or of a battle, after which much of what it
// used lies free.
void release_free_memory();
// How often that has been done, for checks that the heap goes back when it should.
std::size_t release_count();

// From here on every block of at least `large_block_bytes` is mapped on its own and goes back to the system
// as soon as it is freed, whichever thread allocated it. Otherwise the heap learns to keep blocks the size of
// the largest freed so far, and a thread's own heap keeps the free top that trimming leaves alone: pictures
// decoded on a thread would stay resident long after they were freed.
inline constexpr int large_block_bytes = 1 << 20;
void hand_back_large_blocks_when_freed();

}  // namespace engine
