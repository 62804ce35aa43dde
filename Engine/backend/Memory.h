// How the process hands memory back to the system.
#pragma once

#include <cstddef>
#include <memory>

// AddressSanitizer allocates on its own, and keeps what is freed aside for a while.
#if defined(__SANITIZE_ADDRESS__)
#define NINEFOLD_ALLOCATES_APART
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NINEFOLD_ALLOCATES_APART
#endif
#endif

namespace engine {

// Hands the heap's free pages back to the system, once what was handed to the thread aside (below) is done.
// It takes some milliseconds, about one for each five megabytes handed back, which suits the end of a loading
// step or of a battle, after which much of what it used lies free.
void release_free_memory();
// The same on a thread of its own, for a frame that cannot wait for it; a frame that allocates meanwhile may
// still wait for a part of it. Asked again before it has begun, it is done once.
void release_free_memory_aside();
// How often either has been asked, for checks that the heap goes back when it should.
std::size_t release_count();

// From here on every block of at least `large_block_bytes` is mapped on its own and goes back to the system
// as soon as it is freed, whichever thread allocated it. Otherwise the heap learns to keep blocks the size of
// the largest freed so far, and a thread's own heap keeps the free top that trimming leaves alone: pictures
// decoded on a thread would stay resident long after they were freed.
inline constexpr int large_block_bytes = 1 << 20;
void hand_back_large_blocks_when_freed();

// Room in the heap for large blocks that this thread is about to allocate and fill, as a renderer's new
// textures. A page written for the first time costs the system a fault and its zeroing, which for a burst
// of new blocks mapped apart takes longer than the filling itself. While one lives, the heap has grown by
// that much, other threads write its pages ahead and free them as they go, and the blocks are carved from
// those pages, whatever their size, rather than mapped apart. As it ends, the blocks not yet written are
// freed on the thread aside, the highest last, which hands back what lies free at the heap's top; what is
// left free beneath goes back with the heap's other free pages. Only the process's first thread allocates
// from the heap that grows; on another it does nothing.
class HeapAhead {
public:
    explicit HeapAhead(std::size_t bytes);
    ~HeapAhead();
    HeapAhead(const HeapAhead&) = delete;
    HeapAhead& operator=(const HeapAhead&) = delete;

    // Whether its pages have all been written.
    bool written() const;

    // Where the heap is glibc's own.
#if defined(__GLIBC__) && !defined(NINEFOLD_ALLOCATES_APART)
    static constexpr bool works_here = true;
#else
    static constexpr bool works_here = false;
#endif

private:
    struct Writers;
    std::unique_ptr<Writers> _writers;
};

}  // namespace engine
