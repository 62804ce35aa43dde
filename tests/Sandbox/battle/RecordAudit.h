// Walks a battle record the way the client does, and fails the test wherever the client would show nonsense.
#pragma once

#include <client_game.pb.h>

#include <map>
#include <set>
#include <string>

#include "Sandbox/Tables.h"

namespace sandbox::battle {

struct Audit {
    std::map<int, int> final_hp;
    std::set<std::string> kinds;  // of the actions and effects met
};

Audit audit(const Tables& tables, const client_game::FightProcess& record);

}  // namespace sandbox::battle
