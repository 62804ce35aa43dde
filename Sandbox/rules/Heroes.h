// A role's heroes: gaining them, their experience and attributes, and the side that they make in a battle.
#pragma once

#include "Sandbox/battle/Battle.h"
#include "Sandbox/rules/Role.h"

namespace sandbox {

inline constexpr int training_slots = 4;

const Hero* find_hero(const RoleInfo& info, int hero_id);
// The leader's level.
int level_of(const RoleInfo& info);

// At level 1, bare.
Hero& add_hero(Role& role, const ChessRow& row, int quality);

// All that the hero has earned since level 1.
std::int64_t total_xp(const Tables& tables, const Hero& hero);
// How much more the hero can take. Nobody outgrows the leader.
std::int64_t room_for_xp(const Role& role, const Hero& hero);
// Takes what there is room for. A negative amount lowers the level.
void add_xp(Role& role, Hero& hero, std::int64_t amount);

// With training but without equipment, which the client adds itself.
battle::Attributes own_attributes(const Tables& tables, const saved::Role& owner, const Hero& hero);
// The hero as the client gets it.
Hero presented(const Tables& tables, const saved::Role& owner, Hero hero);

struct FormationLimits {
    int field = 0;
    int reserve = 0;
};
FormationLimits formation_limits(int leader_level);
void place_hero(RoleInfo& info, int hero_id, int row, int col);
// One for every ten tactics levels.
void open_earned_tactics(Role& role);

battle::Unit unit_of(const Tables& tables, const saved::Role& owner, const Hero& hero);
battle::Side side_of(const Tables& tables, const saved::Role& role);

}  // namespace sandbox
