// How roles appear to each other, and the friendships and guilds that tie them.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

client_game::PlayerInfo brief_of(const World& world, const saved::Role& role);

void befriend(Role& one, Role& other);

// The founder is its master.
client_game::Guild& found_guild(Role& founder, const std::string& name);
// Tells the other members.
void join_guild(Role& role, client_game::Guild& guild);
client_game::Guild_Msg& log_in_guild(client_game::Guild& guild, client_game::Guild_Msg::Type type,
                                     const std::string& launcher, int stamp);
// With its members' levels as they are now.
client_game::Guild presented(const World& world, client_game::Guild guild);

}  // namespace sandbox
