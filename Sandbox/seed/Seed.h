// What a new database starts with, so that a lone player finds every screen peopled.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

// The rivals, their guilds and chatter, and the veteran.
void seed_world(World& world);

// A new player's first mail, bundle and offers of friendship.
void welcome(Role& role);

}  // namespace sandbox
