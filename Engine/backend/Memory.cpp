#include "Engine/backend/Memory.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

std::atomic<std::size_t> releases = 0;

#if defined(__GLIBC__)
// Below the size that is mapped apart, so that each comes from the heap and grows it.
constexpr std::size_t block_bytes = large_block_bytes / 2;
// More fault no faster: they wait for each other in the system.
constexpr unsigned writer_threads = 2;

// A write to each page faults it in, zeroed.
void write_ahead(void* block, std::size_t bytes) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* const bytes_of = static_cast<volatile char*>(block);
    for (std::size_t at = 0; at < bytes; at += page) bytes_of[at] = 0;
}

// Frees blocks, then hands the heap's free pages back, on a thread of its own.
class Aside {
public:
    void free(std::vector<void*> blocks) {
        const std::scoped_lock lock(_mutex);
        _blocks.insert(_blocks.end(), blocks.begin(), blocks.end());
        _asked.notify_one();
    }
    void trim() {
        const std::scoped_lock lock(_mutex);
        _trim = true;
        _asked.notify_one();
    }
    // Until it has done what it was asked.
    void finish() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _blocks.empty() && !_trim && !_busy; });
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _asked;
    std::condition_variable_any _idle;
    std::vector<void*> _blocks;
    bool _trim = false;
    bool _busy = false;
    std::jthread _thread{[this](const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_asked.wait(lock, stop, [this] { return !_blocks.empty() || _trim; })) {
            const auto blocks = std::exchange(_blocks, {});
            const bool trim = std::exchange(_trim, false);
            _busy = true;
            lock.unlock();
            for (void* block : blocks) std::free(block);
            if (trim) malloc_trim(0);
            lock.lock();
            _busy = false;
            _idle.notify_all();
        }
    }};
};

Aside& aside() {
    static Aside instance;
    return instance;
}

#endif

}  // namespace

void release_free_memory() {
    ++releases;
#if defined(__GLIBC__)
    aside().finish();
    malloc_trim(0);
#endif
}

void release_free_memory_aside() {
    ++releases;
#if defined(__GLIBC__)
    aside().trim();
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

struct HeapAhead::Writers {
    std::vector<void*> blocks;
    // Freed last: the others, freed beneath it, cannot join the heap's free top, which would go back to the
    // system at once.
    void* highest = nullptr;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> written = 0;
    // Last, so that they stop before the blocks go.
    std::vector<std::jthread> threads;
};

HeapAhead::HeapAhead([[maybe_unused]] std::size_t bytes) {
#if defined(__GLIBC__)
    if (!works_here || bytes < block_bytes || gettid() != getpid()) return;
    _writers = std::make_unique<Writers>();
    Writers& writers = *_writers;
    for (std::size_t made = 0; made < bytes; made += block_bytes) {
        void* const block = std::malloc(block_bytes);
        if (!block) break;
        writers.blocks.push_back(block);
    }
    if (writers.blocks.empty()) return;
    std::swap(*std::ranges::max_element(writers.blocks), writers.blocks.back());
    writers.highest = writers.blocks.back();
    writers.blocks.pop_back();
    // Each block goes back to the heap as soon as it is written, ready for whatever this thread allocates
    // next; neighbours join as they are freed.
    for (unsigned writer = 0; writer < writer_threads; ++writer) {
        writers.threads.emplace_back([&writers](const std::stop_token& stop) {
            for (std::size_t at; !stop.stop_requested() && (at = writers.next++) < writers.blocks.size();) {
                write_ahead(writers.blocks[at], block_bytes);
                std::free(std::exchange(writers.blocks[at], nullptr));
                ++writers.written;
            }
        });
    }
#endif
}

HeapAhead::~HeapAhead() {
#if defined(__GLIBC__)
    if (!_writers) return;
    _writers->threads.clear();
    // The highest last: freed, it takes what lies free beneath it back to the system, which takes a while.
    std::erase(_writers->blocks, nullptr);
    _writers->blocks.push_back(_writers->highest);
    aside().free(std::move(_writers->blocks));
#endif
}

bool HeapAhead::written() const {
    return !_writers || _writers->written == _writers->blocks.size();
}

}  // namespace engine
