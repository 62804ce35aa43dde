// The VIP levels, which follow the gold that a player has charged in all.
#pragma once

#include <algorithm>
#include <array>

#include "Shared/GameIds.h"

// The summed charge from which VIP level 1, 2, ... holds.
inline constexpr std::array<int, max_vip_level> vip_thresholds = {100,    500,    1'000,  2'000,   5'000,
                                                                  10'000, 20'000, 50'000, 100'000, 200'000};

constexpr int vip_level_of(int sum_charge) {
    return static_cast<int>(std::ranges::upper_bound(vip_thresholds, sum_charge) - vip_thresholds.begin());
}
