// Dresses a fresh role as if it had been played to a level.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// Ranked up and skilled as far as is usual at that level.
void raise_hero(Role& role, Hero& hero, int level);
Item make_piece(Role& role, const ItemRow& row, int level);
// Replaces the companions by a full formation of that level, wearing equipment of that quality.
void field_team(Role& role, int level, int equipment_quality);

}  // namespace sandbox
