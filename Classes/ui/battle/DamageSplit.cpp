/*
 * Splits one hp change into a random part for each hit: hits before the last draw around the even
 * share, and the last takes what remains so that the sum holds. The loop ends early once the
 * running hp is at 0 or below.
 */
#include "Classes/ui/battle/DamageSplit.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Classes/data/Probability.h"

namespace {

constexpr int smallest_part = 2;
// Below this a tenth is no whole point.
constexpr int smallest_part_varied_by_tenths = 10;

int scaled(int part, double factor) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(part * factor, Limits::min(), Limits::max()));
}

int draw_around(int part) {
    if (std::llabs(part) < smallest_part_varied_by_tenths) {
        return part + Probability::chose_between(-1, 1, Probability::gen1);
    }
    return Probability::chose_between(scaled(part, 0.9), scaled(part, 1.1), Probability::gen1);
}

}  // namespace

std::vector<int> split_hp_change(int delta, int hits, std::int64_t hp) {
    const int part = hits > 0 ? delta / hits : 0;
    if (std::llabs(part) < smallest_part) return {delta};

    std::vector<int> parts;
    int rest = delta;
    for (int hit = 0; hit < hits && hp > 0; ++hit) {
        const int drawn = draw_around(part);
        // With -100 over 3 hits the share is -33 and a draw lies between -29 and -36; after -30
        // and -35 the last hit gets -35. The clamp keeps a draw from passing the rest.
        const int value = hit == hits - 1 ? rest : std::clamp(drawn, std::min(rest, 0), std::max(rest, 0));
        if (value != 0) parts.push_back(value);
        hp += value;
        rest -= value;
    }
    return parts;
}
