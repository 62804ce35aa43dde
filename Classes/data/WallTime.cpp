/*
 * Reads the wall clock in whole seconds and splits it into local calendar fields, so that the day
 * and the time of day follow the zone in force at the moment of each call.
 */
#include "Classes/data/WallTime.h"

#include <ctime>

#include "Engine/io/Clock.h"

namespace wall_time {
namespace {

std::tm local(std::time_t epoch_seconds) {
    tzset();  // localtime_r alone need not notice a change of zone
    std::tm fields{};
    localtime_r(&epoch_seconds, &fields);
    return fields;
}

}  // namespace

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wall_now().time_since_epoch())
        .count();
}

std::chrono::seconds time_of_day() {
    const std::tm time = local(now());
    return std::chrono::hours(time.tm_hour) + std::chrono::minutes(time.tm_min) +
           std::chrono::seconds(time.tm_sec);
}

bool is_today(std::int64_t epoch_seconds) {
    const std::tm then = local(epoch_seconds);
    const std::tm today = local(now());
    // The year has to match as well, because tm_yday starts again at 0 every 1 January.
    return then.tm_year == today.tm_year && then.tm_yday == today.tm_yday;
}

}  // namespace wall_time
