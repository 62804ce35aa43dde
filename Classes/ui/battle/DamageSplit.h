// How one hp change of the record becomes the several numbers of a multi-hit blow.
#pragma once

#include <cstdint>
#include <vector>

// The parts, in order. They add up to `delta`, but end with the one that takes a target of `hp` to 0 or
// below. The draws are Probability::gen1's, so a replay gets the same parts.
std::vector<int> split_hp_change(int delta, int hits, std::int64_t hp);
