// What time does to a role: energy and vigor grow back, and each local day renews its allowances.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

inline constexpr int full_stamina = 20;
inline constexpr int sign_in_days = 7;

// Whether catch_up() has anything to tell the role's client.
bool is_behind(const saved::Role& role, const Time& now);
// Brings the role up to the present. True if a new day began for it, which its client is told of.
bool catch_up(Role& role);

// Moves the day's allowances by what the new level gives more than the old.
void set_vip_level(Role& role, int level);

client_game::Activity* find_activity(Role& role, int activity_id);

}  // namespace sandbox
