// Names for the numbers that the battle rules read from the tables (talents.csv, effects.csv, reaches.csv,
// animations.csv).
#pragma once

namespace sandbox::battle {

enum class Talent {
    thorns = 1,
    awaken,
    explode,
    summon,
    rebirth,
    inspire,
    mend,
    keen,
    nimble,
    finisher,
    tough,
    hunger
};

enum class Effect { heal, strike, burn, poison, freeze, stun, shield, enrage, drain };

enum class Reach { one = 0, all = 1, front = 2, weakest = 3, back = 4, row = 7 };

namespace animation {
constexpr int fire = 2035;
constexpr int healing = 2051;
constexpr int blessing = 2052;
constexpr int rebirth = 2053;
constexpr int explosion = 2054;
constexpr int mirror = 2055;
constexpr int frozen = 2061;
constexpr int stunned = 2062;
constexpr int burning = 2063;
constexpr int poisoned = 2064;
constexpr int shielded = 2065;
constexpr int enraged = 2066;
}  // namespace animation

}  // namespace sandbox::battle
