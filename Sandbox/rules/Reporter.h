// Keeps a client's copy of its role current. Rules only change the role; the pushes follow from the
// difference between what the client was last told and what is true now.
#pragma once

#include "Sandbox/rules/Role.h"

namespace sandbox {

class Reporter {
public:
    Reporter(World& world, RoleInfo told) : _world(world), _told(std::move(told)) {}

    // Numbers, then the bag, then quests, then the heroes' experience.
    void report();
    // Ahead of the rest, for the screens that wait for a number and then look into the bag.
    void report_bag();
    // For a reply that carries the changed slots itself.
    client_game::BagContentChangeInform take_bag_changes();
    // Has the next report cover this hero even if its experience is the same.
    void mention_hero(int hero_id) { _mentioned.push_back(hero_id); }

private:
    saved::Role& _role() { return _world.roles.edit(_told.id()); }
    void _report_number(int type, int value, int hero_id = 0);
    void _report_numbers();
    void _report_quests();
    void _report_heroes();

    World& _world;
    RoleInfo _told;
    std::vector<int> _mentioned;
};

// Reports what the running transaction has done to every role that is online, but for the one named.
void report_to_others(World& world, const std::string& role_id = {});

}  // namespace sandbox
