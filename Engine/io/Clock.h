// The only source of time for the engine and the game, so that a test can own it.
#pragma once

#include <chrono>

namespace engine {

// Monotonic time. It meets the standard's Clock requirements, so socket timers can run on it.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    static time_point now();
    static std::chrono::system_clock::time_point wall_now();

    // Stops following the machine: from here on both clocks move only through advance(). Calling it again
    // sets the wall clock and leaves monotonic time alone.
    static void take_over(std::chrono::system_clock::time_point wall);
    static void advance(duration step);
};

}  // namespace engine
