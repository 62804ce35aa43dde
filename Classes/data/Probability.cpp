/*
 * Defines the two shared generators and draws whole numbers from whichever the caller passes.
 */
#include "Classes/data/Probability.h"

#include <algorithm>
#include <boost/random/uniform_int_distribution.hpp>

#include "Classes/data/WallTime.h"

boost::random::mt19937 Probability::gen(static_cast<std::uint32_t>(wall_time::now()));
// Runs from Boost's default seed until it is reseeded.
boost::random::mt19937 Probability::gen1;

int Probability::chose_between(int a, int b, boost::random::mt19937& generator) {
    return boost::random::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(generator);
}
