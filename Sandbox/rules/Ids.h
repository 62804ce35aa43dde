// The rows of the tables that the rules know by name, beyond those that the client knows too.
#pragma once

#include <vector>

#include "Shared/GameIds.h"

namespace sandbox {

// Items that the sandbox sells or gives away and the client has no name for.
namespace ware {
enum : int {
    sealed_reliquary = 30190,
    bronze_chest = item_id::first_goods_box,
    silver_chest,
    golden_chest,
    travellers_bundle = 33201,
    coin_purse = 33202,
    bamboo_primer = 70001,
    adepts_handbook = 70002,
    masters_scroll = 70003,
    cloud_key = 70020,
    quiet_incense = 70030,
    clarity_tea = 80301,
};
}

inline constexpr int first_hero = 1001;
inline constexpr int first_monster = 1101;
inline constexpr int first_leader = 1900;
inline constexpr int leader_count = 4;
inline constexpr int first_tactic = 10;

constexpr bool is_leader(int hero_id) {
    return hero_id >= first_leader && hero_id < first_leader + leader_count;
}

// Monsters join only through their souls.
constexpr bool is_recruitable(int hero_id) {
    return hero_id >= first_hero && hero_id < first_monster;
}

struct Goods {
    int item_id = 0;
    int count = 1;
};
using GoodsList = std::vector<Goods>;

// Appends goods to a list of LootInfo or BasicItemInfo.
template <class List>
void list_goods(List& list, const GoodsList& goods) {
    for (const auto& [item_id, count] : goods) {
        auto& entry = *list.Add();
        entry.set_itemid(item_id);
        entry.set_num(count);
    }
}

}  // namespace sandbox
