// How substitutes join a battle.
#pragma once

#include "Sandbox/battle/Army.h"

namespace sandbox::battle {

// Sends a reserve into the cell of each of the fallen, and gives its bonus to the allies already on the
// field.
void send_in_reserves(Army& army, Record::Round& round);

}  // namespace sandbox::battle
