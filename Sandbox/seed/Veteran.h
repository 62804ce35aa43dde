// The veteran: a role with every gate open and something on every screen, and still something to do on each.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// `rivals` are in the order of the ladder.
void add_veteran(World& world, std::vector<Role>& rivals);

}  // namespace sandbox
