// The wall clock as the game's rules read it: seconds since the epoch, and the player's local day.
#pragma once

#include <chrono>
#include <cstdint>

namespace wall_time {

std::int64_t now();

// Local time since midnight.
std::chrono::seconds time_of_day();
bool is_today(std::int64_t epoch_seconds);

}  // namespace wall_time
