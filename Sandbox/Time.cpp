/*
 * Takes the zone's offset at this moment, so summer time is included.
 */
#include "Sandbox/Time.h"

#include <ctime>

namespace sandbox {

Time Time::system() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {now, static_cast<int>(local.tm_gmtoff)};
}

}  // namespace sandbox
