// How many heroes a leader may place in the formation, substitutes included.
#pragma once

#include <algorithm>

constexpr int formation_places_at(int leader_level) {
    constexpr int at_first = 3;
    constexpr int one_more_at[] = {10, 20, 25, 30, 40};
    return at_first + static_cast<int>(std::ranges::count_if(
                          one_more_at, [leader_level](int level) { return leader_level >= level; }));
}
