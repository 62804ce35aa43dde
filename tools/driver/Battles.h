// Battles of two full sides whose skills hit many at once, as the benchmark and the tests of drawing play
// them.
#pragma once

#include <string>
#include <vector>

#include "Classes/ui/battle/FightRecord.h"
#include "Classes/ui/battle/FightUI.h"

namespace driver {

// The units of `left_owner` stand on the left. The busiest comes first.
std::vector<FightRecord> busy_battles(const std::string& left_owner);

// Loads what the battle needs, as the way into a battle does, and adds its screen to `scene`.
FightUI& add_battle(engine::Scene& scene, const FightRecord& record,
                    FightUI::Occasion occasion = {.background = 1});

}  // namespace driver
