/*
 * Both clocks follow the machine until take_over() raises a flag; from then on they return stored
 * nanosecond counts that only advance() moves.
 */
#include "Engine/io/Clock.h"

#include <atomic>

namespace engine {
namespace {

using std::chrono::system_clock;

std::atomic<bool> manual{false};
std::atomic<Clock::rep> manual_monotonic{0};
std::atomic<Clock::rep> manual_wall{0};

}  // namespace

Clock::time_point Clock::now() {
    return time_point(manual ? duration(manual_monotonic)
                             : std::chrono::steady_clock::now().time_since_epoch());
}

system_clock::time_point Clock::wall_now() {
    return manual ? system_clock::time_point(duration(manual_wall)) : system_clock::now();
}

void Clock::take_over(system_clock::time_point wall) {
    // Read through now(), so a repeated call stores the same count again. The flag goes up last,
    // once both counts are filled.
    manual_monotonic = now().time_since_epoch().count();
    manual_wall = duration(wall.time_since_epoch()).count();
    manual = true;
}

void Clock::advance(duration step) {
    manual_monotonic += step.count();
    manual_wall += step.count();
}

}  // namespace engine
