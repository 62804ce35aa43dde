// The road into the hub, taken by touches as a player takes it.
#pragma once

#include "tools/driver/Harness.h"

namespace driver {

// Waits for the channel's dialog and signs in. Returns when the log-in scene shows its server.
void sign_in(Harness& game, const std::string& account);

// From the splash or the log-in scene. An account without a role creates the one that it is offered.
// It skips the story and the tutorial. The daily loot box is put away unopened.
void enter_hub(Harness& game, const std::string& account);

// Leaves whatever is on stage for a newly built hub, and signs in again if the link is gone.
void return_to_hub(Harness& game);

// Replaces the text of a field.
void retype(Harness& game, const Path& field, const std::string& text);

}  // namespace driver
