// Making a role, and the whole of it as its client gets it at log-on.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// A leader of level 1 with two companions, at the foot of the arena's ladder.
Role create_role(World& world, const std::string& name, int leader_id);
// Adds to what the role has paid in all, and raises its VIP level to match.
void record_charge(Role& role, int gold);

RoleInfo presented(const Role& role);

}  // namespace sandbox
