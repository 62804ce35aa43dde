/*
 * Builds one well-advanced role, together with its account and the social ties that go with it.
 * add_veteran runs the steps in a fixed order over one shared Role. field_team comes first, since
 * the gems go into the leader's equipment and gather_heroes skips heroes already owned.
 * enter_society has to give the role its place on the ladder before suffer_attacks swaps it, and
 * make_progress sets balances outright after the steps that may have moved them. The account comes
 * last, tied to the finished role's id.
 */
#include "Sandbox/seed/Veteran.h"

#include "Sandbox/Sandbox.h"
#include "Sandbox/rules/Calendar.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Loot.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Roles.h"
#include "Sandbox/rules/Society.h"
#include "Sandbox/rules/Stages.h"
#include "Sandbox/seed/Outfit.h"
#include "Sandbox/services/Secrets.h"

namespace sandbox {
namespace {

constexpr int veteran_level = 48;
// An index into the ladder, counted from 0, so it reads as rank 12 in the arena's mail.
constexpr int veteran_rank = 11;
constexpr int past_the_tutorial = 1000;
constexpr int free_slots = 14;

// Every fifth hero is left to summon or recruit.
void gather_heroes(Role& role) {
    Random& random = role.world.random;
    for (const ChessRow& row : role.tables.all().chess()) {
        if (!is_recruitable(row.id())) continue;
        // Among recruitable ids, 12 joins and gets 64 souls, 10 stays out and gets 6, and 7 joins
        // without any souls.
        if (row.id() % 5 != 0 && !find_hero(role.info, row.id()))
            raise_hero(role, add_hero(role, row, row.qualitybegin()), random.between(1, veteran_level - 10));
        // Enough for the next step, or not nearly.
        if (row.id() % 4 != 3) role.award({item_id::soul_of(row.id()), row.id() % 4 == 2 ? 6 : 64});
    }
    role.award({{item_id::soul_of(role.info.mainchessid()), 55}, {item_id::soul_of(first_monster), 18}});
}

void set_gems(Role& role) {
    const auto gems = items_of(role.tables, item_type::gem, quality::green, quality::purple);
    // A piece with one socket or none is left as it is, because the inner loop stops before the
    // last socket.
    for (auto& slot : *role.leader().mutable_equiped()->mutable_content()) {
        Item& piece = *slot.mutable_iteminfo();
        // The last socket stays free.
        for (int socket = 0; socket < piece.enhance_size() - 1; ++socket)
            piece.set_enhance(socket, role.world.random.pick(gems)->id());
    }
}

void fill_bag(Role& role) {
    Random& random = role.world.random;
    struct Stock {
        int type, least, most;
    };
    for (const auto [type, least, most] :
         {Stock{item_type::material, 20, 60}, Stock{item_type::potions, 5, 12},
          Stock{item_type::xp_book, 30, 40}, Stock{item_type::random_bag, 3, 6}, Stock{item_type::gem, 3, 9},
          Stock{item_type::formula, 1, 2}})
        for (const ItemRow* row : items_of(role.tables, type))
            role.award({row->id(), random.between(least, most)});
    role.award({{item_id::tactics_upgrade, 300},
                {item_id::casting_material, 240},
                {ware::coin_purse, 4},
                {ware::travellers_bundle, 1},
                {item_id::first_charge_gift, 1}});

    const auto pieces = items_of(role.tables, item_type::equipment);
    // Fills the bag up to the free slots, so it has to follow the awards above, which may take
    // slots of their own. The first pass over the pieces gives levels 2 to 20; once i wraps
    // around, further copies stay at level 1. The list must not be empty, because the index is
    // taken modulo its size.
    for (std::size_t i = 0; role.bag().content_size() < bag_slots - free_slots; ++i) {
        const int level = i < pieces.size() ? random.between(2, 20) : 1;
        role.store(make_piece(role, *pieces[i % pieces.size()], level));
    }
}

// The first chapter is open on hard, the first three on normal, and later stages lack a star here and there.
void clear_campaign(Role& role) {
    for (const StageRow& stage : role.tables.all().pvescene()) {
        // Runs from 1 to max_stage_stars, so it never records a stage without a star: an id
        // divisible by the maximum gets one star, and the id just before it gets the full number.
        const int mixed_stars = 1 + stage.id() % max_stage_stars;
        record_stars(role.info, stage.id(), difficulty::easy,
                     stage.bigid() <= 3 ? max_stage_stars : mixed_stars);
        if (stage.bigid() <= 2)
            record_stars(role.info, stage.id(), difficulty::normal,
                         stage.bigid() == 1 ? max_stage_stars : mixed_stars);
        // Only ids ending in 1 to 4 pass, so the other stages of the chapter get no record on
        // hard.
        if (stage.bigid() == 1 && stage.id() % 10 != 0 && stage.id() % 10 < 5)
            record_stars(role.info, stage.id(), difficulty::hard, mixed_stars);
    }
}

// One slot is running, one waits to be collected, two are idle.
void start_trainings(Role& role) {
    const std::int64_t now = role.world.now().seconds;
    // Hero 0 is passed over: slot 0 trains hero 1 and slot 1 trains hero 2, so the role needs at
    // least three heroes by now. The end a minute in the past is what makes the second training
    // finished.
    for (const auto& [slot, ends_at] : {std::pair{0, now + 42 * minute}, std::pair{1, now - minute}}) {
        const Hero& hero = role.info.chesses(slot + 1);
        saved::Role::Training& training = *role.saved.mutable_trainings(slot);
        training.set_chess_id(hero.id());
        training.set_level(hero.level());
        training.set_ends_at(ends_at);
    }
}

// The balances are plain assignments, which replace whatever the awards and fights before them
// left.
void make_progress(Role& role) {
    RoleInfo& info = role.info;
    info.set_guidestep(past_the_tutorial);
    info.set_money(1'286'400);
    info.set_gold(18'650);
    info.set_honor(4'320);
    info.set_hireincomemoney(2'400);
    role.saved.set_boss_damage(36'500);
    role.saved.set_free_copper_recruit_at(role.world.now().seconds + 7 * minute);

    record_charge(role, 6'200);
    // Today's climb fell after floor 17, and its stars bought three blessings.
    info.set_bestnuminround(17);
    info.set_beststarsinround(90);
    info.set_rankpvetimes(info.rankpvetimes() - 1);
    // Levels count from 1 and the gift flags from 0, so levels 1 and 2 set flags 0 and 1.
    for (int level = 1; level <= 2; ++level) info.set_viplvgifttaken(level - 1, true);

    // Two days claimed, one missed, one left to claim, and today.
    info.set_todaysigninidx(4);
    for (const int day : {0, 1, 3, 4}) info.set_signinrecord(day, true);
    for (const int day : {0, 1}) info.set_signinreward(day, true);
}

// Some are claimable, some under way, and the first levels are behind it.
void advance_quests(Role& role) {
    count_deed(role, Deed::stage_won, 6);
    count_deed(role, Deed::enhancement, 3);
    count_deed(role, Deed::recruit);
    count_deed(role, Deed::arena_fight);
    count_deed(role, Deed::arena_win, 21);
    measure_quests(role.saved);
    // A quest without a third level in the tables keeps the level it has.
    for (client_game::Quest& quest : *role.info.mutable_quest())
        if (role.tables.quest(quest.id(), 3)) quest.set_lv(3);
}

// Walks from the last record, the newest, back to the first and triples the age each time: 12
// minutes, 36, 108, 324, 972, so that a seventh record is about six days old. The age is an int
// that grows this fast, so the function suits short lists only.
template <class Records>
void spread_over_past_days(Records& records, int now) {
    int age = 12 * minute;
    for (auto record = records.rbegin(); record != records.rend(); ++record, age *= 3)
        record->set_secsfromepoch(now - age);
}

void send_mails(Role& role) {
    role.mail("The stewards thank you for keeping the lanterns lit. There is nothing to pay.", {});
    role.mail("", {{item_id::energy_potion, 2}, {item_id::vigor_potion, 2}, {ware::clarity_tea, 1}},
              MailKind::items);
    role.mail("", {{ware::golden_chest, 1}}, MailKind::one_item);
    role.mail(
        "The Cloud Devourer spat these out after your last visit.",
        {{item_id::money, 8000}, {item_id::gold, 50}, {item_id::gem_box, 1}, {item_id::recast_stone, 3}});
    // The text counts ranks from 1, while daily_honor is given the index that counts from 0.
    role.mail("The arena's stewards honor your place at rank 12.",
              {{item_id::honor, daily_honor(veteran_rank)}});
    // Restamps every mail that the role holds, so it has to follow the last of them.
    spread_over_past_days(*role.info.mutable_mails(), role.world.now().stamp());
}

// The strongest rivals beat it and the weak ones fail, so its records show both.
void suffer_attacks(Role& role, std::vector<Role>& rivals) {
    for (const int rival : {20, 1, 0, 17}) plunder(rivals[rival], role, rival == 1);
    // It had the place of the one who beats it, so that a record shows ranks lost.
    constexpr int usurper = 3;
    // Needs the veteran at veteran_rank, where enter_society put it. The swap lifts it to index 3
    // and drops rival 3 to index 11, so that this rival challenges from below.
    role.world.edit_realm().mutable_ladder()->SwapElements(usurper, veteran_rank);
    for (const int rival : {18, usurper, 15}) challenge(rivals[rival], role);
    role.saved.clear_truce_ends_at();
    spread_over_past_days(*role.info.mutable_robrecords(), role.world.now().stamp());
    spread_over_past_days(*role.info.mutable_rankpvprecords(), role.world.now().stamp());
    // Of the records just stamped, those 12 and 36 minutes old fall within this hour of absence,
    // and the older ones lie before it.
    role.saved.set_last_seen(role.world.now().seconds - hour);
}

void enter_society(Role& role, std::vector<Role>& rivals) {
    World& world = role.world;
    auto& ladder = *world.edit_realm().mutable_ladder();
    // Moves the last entry, the newly created role, to index 11 and shifts the rivals from there
    // on down by one. The ladder needs at least twelve entries for that.
    std::rotate(ladder.begin() + veteran_rank, ladder.end() - 1, ladder.end());
    join_guild(role, world.guilds.edit(rivals.front().saved.guild_id()));
    for (const int rival : {2, 6, 8, 11, 14, 19}) befriend(role, rivals[rival]);
    // None of these is among the friends above. Index 22 is the highest used, so there must be at
    // least 23 rivals.
    for (const int rival : {4, 12, 22}) role.saved.add_applicants(rivals[rival].id());
}

}  // namespace

void add_veteran(World& world, std::vector<Role>& rivals) {
    Role role = create_role(world, veteran_name, first_leader + 1);
    field_team(role, veteran_level, quality::purple);
    gather_heroes(role);
    set_gems(role);
    fill_bag(role);
    clear_campaign(role);
    start_trainings(role);
    enter_society(role, rivals);
    suffer_attacks(role, rivals);
    send_mails(role);
    make_progress(role);
    advance_quests(role);

    saved::Account& account = world.accounts.edit(veteran_account);
    account.set_role_id(role.id());
    // The channel log-on derives the same id from the same name and key, and the client sends it
    // as its password, so the veteran can log on without having gone through account creation.
    account.set_password_hash(
        hash_password(channel_account_id(veteran_account, world.realm().channel_key())));
}

}  // namespace sandbox
