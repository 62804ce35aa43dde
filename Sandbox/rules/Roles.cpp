/*
 * Builds a new role's record from nothing and prepares the message that shows a role to its
 * client. create_role checks the request, zeroes the required fields, sets the starting values and
 * then adds heroes, activities and a place on the ladder, with catch_up last, on the finished
 * role. presented works on a copy, so what it computes for the client never enters the saved
 * record.
 */
#include "Sandbox/rules/Roles.h"

#include "Sandbox/Text.h"
#include "Sandbox/rules/Calendar.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Society.h"
#include "Shared/Vip.h"

namespace sandbox {
namespace {

constexpr int longest_name = 20;
constexpr int starting_money = 5000;
constexpr int starting_gold = 300;
const GoodsList loot_box_prizes = {
    {item_id::money, 2000},        {item_id::gold, 30},
    {item_id::xp_book, 2},         {item_id::energy_potion, 1},
    {item_id::vigor_potion, 1},    {item_id::recast_stone, 2},
    {item_id::tactics_upgrade, 5}, {item_id::casting_material, 5},
    {ware::bronze_chest, 1},
};

// The schema requires every number and flag to be present, also where it is 0.
void zero_required_fields(RoleInfo& info) {
    using Field = google::protobuf::FieldDescriptor;
    // Walking the schema covers every required field of these three types without naming it.
    // Required strings are not touched, and create_role sets the id and name itself. This has to
    // run before other values are set, since it overwrites them.
    const auto& reflection = *RoleInfo::GetReflection();
    for (int i = 0; i < RoleInfo::descriptor()->field_count(); ++i) {
        const Field* field = RoleInfo::descriptor()->field(i);
        if (!field->is_required()) continue;
        if (field->type() == Field::TYPE_INT32) reflection.SetInt32(&info, field, 0);
        if (field->type() == Field::TYPE_INT64) reflection.SetInt64(&info, field, 0);
        if (field->type() == Field::TYPE_BOOL) reflection.SetBool(&info, field, false);
    }
}

// Each hero is added before it is placed. The leader and the tactics level are set before
// open_earned_tactics runs.
void add_first_heroes(Role& role, int leader_id) {
    struct Start {
        int hero_id, row, col;
    };
    for (const auto [hero_id, row, col] :
         {Start{leader_id, 1, battle::front_column}, Start{first_hero, 0, battle::front_column},
          Start{first_hero + 1, 1, battle::back_column}}) {
        const ChessRow& hero = required(role.tables.chess(hero_id));
        add_hero(role, hero, hero.qualitybegin());
        place_hero(role.info, hero_id, row, col);
    }
    role.info.set_mainchessid(leader_id);
    role.info.set_hirechessid(first_hero);
    role.info.mutable_tacinfo()->set_activedtacticsid(first_tactic);
    role.info.mutable_tacinfo()->set_tacticslevel(1);
    open_earned_tactics(role);
}

// The values start with zeros, two for the energy activity and one for the others. The daily loot
// then lists its prizes as pairs of item id and count behind that one zero, so nine prizes make 19
// values, the first pair at positions 1 and 2.
void add_activities(Role& role) {
    for (const ActivityRow& row : role.tables.all().activities()) {
        client_game::Activity& activity = *role.info.add_activities();
        activity.set_id(role.world.new_id());
        activity.set_mid(row.id());
        activity.mutable_vs()->Resize(row.id() == activity_id::energy ? 2 : 1, 0);
        if (row.id() != activity_id::loot_daily) continue;
        for (const auto& [item_id, count] : loot_box_prizes) {
            activity.add_vs(item_id);
            activity.add_vs(count);
        }
    }
}

}  // namespace

// All checks come before the record is opened, so a refused name or leader leaves no role behind.
Role create_role(World& world, const std::string& name, int leader_id) {
    require(is_leader(leader_id));
    require(is_name(name, longest_name), Fail::incorrect_account_name_length);
    require(!world.role_named(name), Fail::role_name_duplicated);

    const std::string id = world.new_id();
    Role role(world, id);
    zero_required_fields(role.info);
    role.info.set_id(id);
    role.info.set_name(name);
    role.info.set_money(starting_money);
    role.info.set_gold(starting_gold);
    role.info.set_energy(full_stamina);
    role.info.set_vigor(full_stamina);
    role.info.mutable_viplvgifttaken()->Resize(max_vip_level, false);
    role.bag().set_size(bag_slots);
    role.saved.set_last_seen(world.now().seconds);
    // An entry with hero id 0 is an idle slot, which presented leaves out.
    for (int slot = 0; slot < training_slots; ++slot) role.saved.add_trainings();
    add_first_heroes(role, leader_id);
    add_activities(role);
    world.edit_realm().add_ladder(id);
    catch_up(role);
    return role;
}

// The level follows from the running total, not from this one charge, so small charges add up.
void record_charge(Role& role, int gold) {
    role.info.set_sumcharge(capped_sum(role.info.sumcharge(), gold));
    set_vip_level(role, vip_level_of(role.info.sumcharge()));
}

RoleInfo presented(const Role& role) {
    RoleInfo info = role.info;
    // The record counts in seconds, and the client gets a thousand times that.
    info.set_offlinetimestamp(role.saved.last_seen() * 1000);
    for (Hero& hero : *info.mutable_chesses()) hero = presented(role.tables, role.saved, hero);
    if (const auto* guild = role.world.guilds.find(role.saved.guild_id()))
        *info.mutable_g() = presented(role.world, *guild);
    for (const auto& training : role.saved.trainings()) {
        if (training.chess_id() == 0) continue;
        client_game::TrainInfo& entry = *info.add_chessintrain();
        entry.set_chessid(training.chess_id());
        // The client gets the seconds left at this moment, not the end time.
        entry.set_remainsecs(role.world.now().seconds_until(training.ends_at()));
    }
    return info;
}

}  // namespace sandbox
