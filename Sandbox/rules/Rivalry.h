// Fights between roles: plunder and the arena, with the records and replays that they leave to the defender.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// The other roles that are closest to this one's level, the closest first.
std::vector<const saved::Role*> peers_of(const Role& role, std::size_t count);

// The roles with the highest score today, the best first. The rivals' scores stand every day.
std::vector<const saved::Role*> best_of_today(const World& world, std::size_t count,
                                              const std::function<int(const saved::Role&)>& score);

// What a plunderer of this level would carry off.
int plunder_prize(const saved::Role& victim, int attacker_level);
client_game::RobPvpACK plunder(Role& attacker, Role& victim, bool is_revenge);

// From 0.
int arena_rank(const World& world, const std::string& role_id);
int daily_honor(int rank);
// A winner from further down takes the defender's place.
client_game::RankPvpACK challenge(Role& attacker, Role& defender);

// What the rivals did to the role while it was away.
void raid_by_rivals(Role& role);

}  // namespace sandbox
