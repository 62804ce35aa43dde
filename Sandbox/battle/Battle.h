// The battle rules: two sides, the tables and a seed give a record and its outcome, and nothing else has a
// say.
#pragma once

#include <client_game.pb.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Sandbox/battle/Attributes.h"

namespace sandbox {
class Tables;
}

namespace sandbox::battle {

constexpr int no_tactic = -1;
constexpr int grid_rows = 3;
constexpr int front_column = 0;
constexpr int back_column = 1;
constexpr int reserve_column = 2;

struct Unit {
    int hero_id = 0;
    int row = 0;
    int col = 0;
    int quality = 0;
    int skill_id = 0;
    Attributes attributes;  // with equipment, training and trial buffs; the battle adds bonds and the tactic
    std::vector<int> worn_item_ids;  // for equipment bonds
};

struct Side {
    std::string owner_id;
    int tactic_id = no_tactic;
    int tactic_level = 1;
    std::vector<Unit> units;
};

struct SideOutcome {
    int damage_dealt = 0;
    int survivors = 0;  // summoned units count in neither
    int fallen = 0;
};

struct Outcome {
    client_game::FightProcess record;
    bool won = false;  // by the left side, which loses a battle that runs out of rounds
    int stars = 0;     // 1 to 3 for a win: 3 if nobody fell, 2 if at most a third did
    SideOutcome left;
    SideOutcome right;
    std::map<int, int> final_hp;  // by the record's unit id; 0 for the fallen
};

// The left side is the viewer's. Units with an unknown hero or a cell outside the grid stay out of the
// battle.
Outcome fight(const Tables& tables, const Side& left, const Side& right, std::uint32_t seed);

}  // namespace sandbox::battle
