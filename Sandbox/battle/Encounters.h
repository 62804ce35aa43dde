// The sides that no player owns: who waits at a stage, on a floor of the trial, and as the world boss.
#pragma once

#include "Sandbox/battle/Battle.h"

namespace sandbox::battle {

// `difficulty` is 0, 1 or 2.
Side stage_side(const Tables& tables, const client_game::MetaData_PveScene& stage, int difficulty);

Side trial_side(const Tables& tables, const client_game::MetaData_RankScene& floor);

// The boss matches its challenger's level. It is not meant to fall: the score is the damage dealt.
Side world_boss_side(const Tables& tables, int challenger_level);

}  // namespace sandbox::battle
