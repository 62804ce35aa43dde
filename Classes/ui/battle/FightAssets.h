// Loads all that a battle will show and sound before it begins, so that none of its frames waits for a file.
#pragma once

#include "Classes/ui/battle/FightRecord.h"

namespace fight_assets {

inline constexpr const char* victory_sound = "SHENGLI";
inline constexpr const char* defeat_sound = "SHIBAI";

// What any battle needs. It stays loaded.
void load_fixed();
// The figures, attacks and deaths of the units that the record begins with.
void load_units(const FightRecord& record);
// What the rounds add to that. Rows that the tables lack are left to the playback to report.
void load_rounds(const FightRecord& record);

// Drops the numbered armatures and the figures that the last two have loaded.
void unload();

}  // namespace fight_assets
