// A reading of the wall clock, with the time zone that decides when a day begins.
#pragma once

#include <cstdint>

namespace sandbox {

inline constexpr int minute = 60;
inline constexpr int hour = 60 * minute;
inline constexpr int whole_day = 24 * hour;

struct Time {
    std::int64_t seconds = 0;  // since the epoch
    int utc_offset = 0;        // seconds east of Greenwich

    // The machine's clock and time zone.
    static Time system();

    // The protocol carries times in 32 bits.
    int stamp() const { return static_cast<int>(seconds); }
    int local_day() const { return static_cast<int>((seconds + utc_offset) / whole_day); }
    int second_of_day() const { return static_cast<int>((seconds + utc_offset) % whole_day); }
    // 0 once the moment has passed.
    int seconds_until(std::int64_t moment) const {
        return moment > seconds ? static_cast<int>(moment - seconds) : 0;
    }
};

}  // namespace sandbox
