// Quest progress. A quest either counts deeds as they are done or measures the role as it is.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// Each value is the id of the quest that counts it.
enum class Deed {
    stage_won = 1,
    enhancement = 2,
    recruit = 3,
    arena_fight = 4,
    plunder = 5,
    trial_fight = 6,
    dig = 7,
    boss_fight = 8,
    arena_win = 206,
};

void count_deed(Role& role, Deed deed, int times = 1);
void measure_quests(saved::Role& role);

// Begins the quests that the role lacks, and the daily ones anew.
void renew_quests(Role& role);
// Gives the reward of a completed quest and moves on to its next level.
void claim_quest(Role& role, int quest_id);

void list_quest(client_game::QuestChangeInform& inform, const client_game::Quest& quest);

}  // namespace sandbox
