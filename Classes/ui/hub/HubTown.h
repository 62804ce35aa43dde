// The scenery of the hub: the town's islands, the effects on its buildings, and the cranes in its sky.
#pragma once

#include "Classes/ui/kit/Ui.h"

// `root` is the hub's layout. All that is set in motion ends with it.
void bring_town_to_life(Widget& root);
