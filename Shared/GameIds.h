// The numbers that the tables, the servers and the screens agree on, by name. They are plain ints, because
// they arrive as ints in rows, messages and widget tags.
#pragma once

// Indexes of an attribute record, and the attribute type of bonds, tactics, training, gems and buffs.
namespace attribute {
enum : int { hp, attack, defense, hit, criti, dodge, speed };  // heroes have no `hit`
inline constexpr int count = 7;
inline constexpr int of_heroes[] = {hp, attack, defense, criti, dodge, speed};
constexpr bool is_valid(int index) {
    return index >= 0 && index < count;
}
}  // namespace attribute

// Where a piece of equipment is worn.
namespace slot_type {
enum : int { weapon, armour, belt, shoes };
inline constexpr int count = 4;
constexpr bool is_valid(int type) {
    return type >= 0 && type < count;
}
// The attribute that a piece raises; hp for an unknown slot type.
constexpr int raised_attribute(int type) {
    constexpr int raised[] = {attribute::attack, attribute::defense, attribute::hp, attribute::speed};
    return is_valid(type) ? raised[type] : attribute::hp;
}
}  // namespace slot_type

namespace quality {
enum : int { white, green, blue, purple, orange };
inline constexpr int count = 5;
}  // namespace quality

namespace item_type {
enum : int {
    token,  // currencies and souls: they have rows, but never lie in a bag
    equipment,
    gem,
    passive_skill_book,
    random_bag,
    myax,
    seed,
    material,
    potions,
    fixed_bag,
    formula,
    xp_book,
};
}

// What the eight `vs` values of an item row mean, by the row's type. A fixed bag holds four (id, count)
// pairs.
namespace equipment_vs {
enum : int { slot_type = 0, base_value = 2, gem_slots = 3, min_growth = 4, max_growth = 5 };
}
namespace gem_vs {
enum : int { attribute, value, compose_target, success_per_mille };
}
namespace random_bag_vs {
// `key` is the item that opening uses up; 0 for none.
enum : int { drawn_type, lowest_quality, key, highest_quality };
}  // namespace random_bag_vs
namespace potion_vs {
enum : int { number_type, amount };  // a NumericalChangeInform type; 0 if it is not for drinking from the bag
}
namespace xp_book_vs {
enum : int { xp };
}
namespace formula_vs {
enum : int { target = 0, money = 1, material_count = 3 };
}

namespace item_id {
enum : int {
    money = 1,  // the three currencies are also the price types of a sale
    gold = 2,
    honor = 8,
    formula_box = 30160,
    first_goods_box = 30170,
    last_goods_box = 30172,
    gem_box = 30180,
    first_charge_gift = 33100,
    recast_stone = 70009,
    tactics_upgrade = 70010,
    xp_transfer = 70012,
    casting_material = 70018,
    xp_book = 80001,
    energy_potion = 80101,
    vigor_potion = 80201,
};
constexpr bool is_currency(int id) {
    return id == money || id == gold || id == honor;
}
constexpr int vip_gift(int vip_level) {
    return 33000 + vip_level;
}
constexpr int soul_of(int chess_id) {
    return 1'000'000 + chess_id;
}
constexpr int chess_of_soul(int id) {
    return id % 10'000;
}
constexpr bool is_soul(int id) {
    return id == soul_of(chess_of_soul(id));
}
}  // namespace item_id

namespace activity_id {
enum : int {
    loot_daily = 101,
    xp = 401,
    energy = 501,
    rank_pve = 701,  // the trial
    market = 801,
    world_boss = 901,
    gold = 902,
    money = 903,
};
}

// The stages whose first win opens a feature.
namespace gate {
enum : int {
    tactics_upgrade = 1003,
    formation_reminder = 1005,
    arena = 1032,
    gems = 1038,
    plunder = 1046,
    trial = 1046,
    recast = 1046,
    casting = 1060,
};
}

namespace difficulty {
enum : int { easy, normal, hard };
inline constexpr int count = 3;
}  // namespace difficulty

// A trial stage's place within its difficulty, counted from 1.
constexpr int trial_stage_number(int scene_id) {
    return scene_id % 10'000;
}

// The rows of the table of allowances per day and VIP level.
namespace daily_times {
enum : int {
    world_boss = 0,
    rank_pve = 1,
    pve_reset = 2,
    exchange = 4,
    free_money_dig = 5,
    money_dig_factor = 6,
};
inline constexpr int count = 7;
}  // namespace daily_times

namespace quest_type {
enum : int { daily, achievement };
}
namespace quest_id {
enum : int { level_gift = 101 };
}

inline constexpr int max_vip_level = 10;
inline constexpr int max_stage_stars = 3;
