#include "Engine/backend/Memory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t block_bytes = 4 << 20;
constexpr std::size_t blocks = 16;

// Of this thread.
long page_faults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the heap has handed out and not yet had back, blocks mapped apart aside.
std::size_t heap_in_use() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// As a renderer makes its textures and fills them: the page faults that it took.
long faults_filling(std::vector<std::vector<char>>& filled) {
    const long before = page_faults();
    for (std::size_t block = 0; block < blocks; ++block) filled.emplace_back(block_bytes, '\1');
    return page_faults() - before;
}

void wait_until_written(const HeapAhead& room) {
    for (int waited = 0; !room.written() && waited < 5000; ++waited) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(room.written());
}

class HeapAheadTest : public testing::Test {
protected:
    void SetUp() override {
        if (!HeapAhead::works_here) GTEST_SKIP() << "the heap here is not glibc's";
        hand_back_large_blocks_when_freed();
    }
};

TEST_F(HeapAheadTest, LargeBlocksFindTheirPagesWrittenAhead) {
    std::vector<std::vector<char>> mapped_apart, in_room;
    const long fresh = faults_filling(mapped_apart);
    mapped_apart.clear();
    const HeapAhead room(blocks * block_bytes + block_bytes);
    wait_until_written(room);
    const long written_ahead = faults_filling(in_room);
    EXPECT_GT(fresh, static_cast<long>(blocks * block_bytes / sysconf(_SC_PAGESIZE) / 2));
    EXPECT_LT(written_ahead * 10, fresh);
}

// What the room's blocks took goes back once it is over, whether used or not.
TEST_F(HeapAheadTest, ItsPagesGoBackAfterwards) {
    release_free_memory();
    const double before_mib = resident_mib();
    {
        const HeapAhead room(blocks * block_bytes);
        wait_until_written(room);
        EXPECT_GT(resident_mib() - before_mib, 0.75 * blocks * block_bytes / (1 << 20));
    }
    {
        const HeapAhead room(blocks * block_bytes);
        wait_until_written(room);
        std::vector<std::vector<char>> used;
        faults_filling(used);
    }
    release_free_memory();
    EXPECT_LT(resident_mib() - before_mib, 4);
}

// Cut short, as by a window that crosses back at once, one after another while the last one's blocks are
// still being freed, a room leaves nothing behind.
TEST_F(HeapAheadTest, ARoomCutShortLeavesNothingBehind) {
    release_free_memory();
    const std::size_t in_use = heap_in_use();
    const double before_mib = resident_mib();
    for (int room = 0; room < 3; ++room) {
        const HeapAhead cut_short(blocks * block_bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(room));
    }
    release_free_memory();
    EXPECT_LT(heap_in_use(), in_use + block_bytes);
    EXPECT_LT(resident_mib() - before_mib, 4);
}

}  // namespace
}  // namespace engine
