// The tags by which open screens are found again: the hub's children, and the screens inside its stage map.
#pragma once

#include "Classes/ui/kit/Screen.h"

namespace hub_tag {
enum : int {
    stage_map = 3000,
    equipment = 3001,
    bag = 3002,
    formation = 3003,
    recruit = 3004,
    hero_list = 3005,
    hub = 3006,  // the hub itself, in its scene
    shop = 3007,
    casting = 3009,  // also inside the stage map
    tactics_upgrade = 3010,
    player_panel = 3011,
    friends = 3012,
    plunder = 3013,
    arena = 3014,
    chat = 3015,
    sign_in_gift = 3016,
    reconnect = 3017,
    plunder_records = 3018,
    mail = 3019,
    arena_records = 3020,
    achievements = 3021,
    activities = 3023,
    guide = 3024,
};
}

namespace stage_map_tag {
enum : int { hero_detail = 2100, stage_detail = 4001 };
}

namespace hero_detail_tag {
enum : int { equipment_operation = 9876, equipment_change = 9877, power_skill = 9878 };
}

// Where the screen with that tag goes among the hub's children.
constexpr Placement hub_placement(int tag) {
    switch (tag) {
        case hub_tag::plunder: return {.z = 20, .tag = tag};
        case hub_tag::equipment: return {.z = 100, .tag = tag};
        case hub_tag::bag: return {.z = 999, .tag = tag};
        case hub_tag::guide: return {.z = 9998, .tag = tag};
        case hub_tag::reconnect: return {.z = 9999, .tag = tag};
        default: return {.tag = tag};
    }
}
