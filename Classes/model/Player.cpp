/*
 * Keeps the one shared copy of the player's state, such as heroes, mail, friends, guild and daily
 * counts. Messages are turned into model objects as they are added, and the getters hand out those
 * objects or flat views built from them. Looking up an unknown hero or activity gives null, and
 * deleting an unknown entry changes nothing. Charging can raise the VIP level, which in turn
 * raises the daily counts that depend on it.
 */
#include "Classes/model/Player.h"

#include <client_game.pb.h>

#include <algorithm>
#include <limits>

#include "Classes/bridge/NotificationManager.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Engine/io/Concat.h"
#include "Shared/Vip.h"

namespace {

template <class Record>
// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, for it may be a record's own
void erase_by_id(std::vector<Record>& records, std::string id) {
    std::erase_if(records, [&](const Record& record) { return record.id == id; });
}

// Makes the test that counting and removing unchecked items share, so both pick the same ones.
// `type` is an item type, or a slot type if by_slot_type is set. In that case the row must be
// equipment before its slot type is read, since `vs` means something else for other types. An id
// without a row never matches.
auto is_mark_of(int type, bool by_slot_type) {
    return [=](int meta_id) {
        const MetaItem* row = MetaData::instance()->get_item(meta_id);
        if (!row) return false;
        if (!by_slot_type) return row->type == type;
        return row->type == item_type::equipment && row->vs[equipment_vs::slot_type] == type;
    };
}

}  // namespace

Player* Player::instance() {
    static Player player;
    return &player;
}

std::shared_ptr<Chess> Player::get_chess(int chess_id) const {
    return value_or_empty(chesses, chess_id);
}

// 0 as long as there is no leader.
int Player::level() const {
    const std::shared_ptr<Chess> leader = main_chess();
    return leader ? leader->level : 0;
}

std::vector<std::shared_ptr<Chess>> Player::get_all_chess() const {
    std::vector<std::shared_ptr<Chess>> heroes;
    heroes.reserve(chesses.size());
    for (const auto& [chess_id, hero] : chesses) heroes.push_back(hero);
    return heroes;
}

std::vector<ChessVo> Player::get_all_chess_vo() const {
    std::vector<ChessVo> views;
    views.reserve(chesses.size());
    for (const auto& [chess_id, hero] : chesses) {
        views.push_back({.name = hero->name(),
                         .id = chess_id,
                         .level = hero->level,
                         .quality = hero->quality,
                         .face_id = hero->meta->faceId});
    }
    return views;
}

void Player::add_chess(const client_game::Chess& message) {
    auto hero = std::make_shared<Chess>(message);
    // A hero with the same id is replaced by a new object, so a pointer taken earlier goes on
    // showing the old values. Dropping heroes without a row is what lets get_all_chess_vo() read
    // hero->meta unchecked.
    if (hero->meta) chesses[message.id()] = std::move(hero);
}

void Player::chess_rank_up(int chess_id, int quality) {
    if (const auto hero = get_chess(chess_id)) hero->quality = static_cast<std::int16_t>(quality);
}

void Player::add_chess_soul(const client_game::ChessSoul& message) {
    // The message carries a gain, not a new total: 10 souls and a message of 5 make 15.
    chess_souls[message.chessid()] += message.soulnum();
}

void Player::add_chess_in_train(int chess_id, int secs) {
    // Training that starts again replaces the old entry and its notification, so a hero is never
    // listed twice.
    delete_chess_in_train(chess_id);
    chess_in_train.emplace_back(chess_id, secs);
    // The entry above is kept in any case; only the notification is left out.
    if (chess_id == 0 || !NotificationManager::is_switched_on()) return;
    const std::string text = engine::concat("chess ", chess_id, " train complete!");
    NotificationManager::getNotificationManager()->notification(text.c_str(), secs, chess_id,
                                                                "chess in train");
}

void Player::delete_chess_in_train(int chess_id) {
    std::erase_if(chess_in_train, [&](const auto& entry) { return entry.first == chess_id; });
    // The hero's id is also the notification's id, as add_chess_in_train() set it.
    if (chess_id != 0) NotificationManager::getNotificationManager()->delete_notification(chess_id);
}

// Gathers the pieces of one slot type from the bag and from all heroes. The sort compares (worn,
// quality) pairs in descending order, so worn pieces come first whatever their quality: a worn
// piece of quality 2 stands before one of quality 5 in the bag.
std::vector<EquipVo> Player::get_all_equipment_vo(int type) const {
    std::vector<EquipVo> views;
    const auto add = [&](const std::vector<std::shared_ptr<Equipment>>& pieces, const Chess* wearer) {
        for (const auto& piece : pieces)
            if (piece->slot_type() == type) views.emplace_back(*piece, wearer);
    };
    add(bag->get_all_equip(), nullptr);
    for (const auto& [chess_id, hero] : chesses) add(hero->get_equiped(), hero.get());

    // Stable, so that a list that is redrawn keeps its order.
    std::ranges::stable_sort(views, std::greater(),
                             [](const EquipVo& view) { return std::pair(view.is_worn(), view.quality); });
    return views;
}

int Player::count_items_uncheck(int type, bool by_slot_type) const {
    return static_cast<int>(std::ranges::count_if(unchecked_items, is_mark_of(type, by_slot_type)));
}

void Player::remove_items_uncheck(int type, bool by_slot_type) {
    std::erase_if(unchecked_items, is_mark_of(type, by_slot_type));
}

std::shared_ptr<Activity> Player::get_activity(const std::string& activity) const {
    return value_or_empty(activities, activity);
}

std::shared_ptr<Activity> Player::get_activity(int meta_id) const {
    // Activities are keyed by their own string id, so a search by meta id has to go through them
    // all. Those without a row are passed over.
    for (const auto& [key, activity] : activities)
        if (activity->meta && activity->meta->id == meta_id) return activity;
    return nullptr;
}

void Player::add_activity(std::shared_ptr<Activity> activity) {
    if (!activity) return;
    // An activity with the same id is replaced.
    std::shared_ptr<Activity>& slot = activities[activity->id];
    slot = std::move(activity);
}

void Player::remove_activity(const std::string& activity) {
    // The extracted node lives until the end of the statement, so `activity` may be a reference to
    // the id of the very entry that is removed.
    activities.extract(activity);
}

void Player::add_mail(const client_game::Mail& message) {
    ++unread_mail_num;
    // Newest first, as with the robbery and PvP records below.
    mails.push_front(std::make_shared<Mail>(message));
}

void Player::delete_mail(const std::string& mail_id) {
    // The id is captured by copy because the caller may pass the id of a mail in this list, which
    // can be destroyed while remove_if is still comparing.
    const auto has_id = [mail_id](const std::shared_ptr<Mail>& mail) { return mail->id == mail_id; };
    mails.erase(std::remove_if(mails.begin(), mails.end(), has_id), mails.end());
}

void Player::add_rob_record(const client_game::RobRecord& message) {
    ++new_rob_record_num;
    rob_records.push_front(RobInfo::from(message));
}

void Player::add_rank_pvp_record(const client_game::RankPvpRecord& message) {
    ++new_rank_pvp_record_num;
    rank_pvp_records.push_front(RankPvpInfo::from(message));
}

void Player::disable_rob_record_rob_back(const std::string& record_id) {
    const auto record = std::ranges::find(rob_records, record_id, &RobInfo::id);
    // The record stays in the list and only loses its flag.
    if (record != rob_records.end()) record->robBack = false;
}

void Player::delete_friend(const std::string& role_id) {
    erase_by_id(friends, role_id);
}

void Player::delete_friend_apply(const std::string& role_id) {
    erase_by_id(friend_applies, role_id);
}

void Player::delete_recommends(const std::string& role_id) {
    erase_by_id(recommend_friends, role_id);
}

void Player::set_guild(const client_game::Guild& guild) {
    guild_id = guild.id();
    guild_name = guild.name();
    guild_lv = guild.lv();
    guild_label = guild.label();
    // The two add methods only append, so without clearing first a second guild message would
    // double the lists.
    guild_messages.clear();
    for (const client_game::Guild_Msg& message : guild.message()) add_guild_msg(message);
    guild_members.clear();
    for (const client_game::Guild_Member& member : guild.member()) add_guild_member(member);
}

void Player::add_guild_member(const client_game::Guild_Member& member) {
    guild_members.push_back(MetaGuildMember::from(member));
}

void Player::delete_guild_member(const std::string& role_id) {
    erase_by_id(guild_members, role_id);
}

void Player::add_guild_msg(const client_game::Guild_Msg& message) {
    guild_messages.push_back(MetaGuildMessage::from(message));
}

bool Player::is_sign_in_seven_day() const {
    // True when no day in the record is still false.
    return std::find(sign_in_record.begin(), sign_in_record.end(), false) == sign_in_record.end();
}

int Player::daily_allowance(int func) const {
    // Follows the current vip_lv, so the result changes as soon as that does.
    return MetaData::instance()->get_func_times(func, vip_lv);
}

// Adds `amount` to the sum charged so far, rather than replacing it; zero and negative amounts are
// ignored.
void Player::set_sum_charge(int amount) {
    if (amount <= 0) return;
    // Added in 64 bits and then capped, since an int sum could overflow: 2147483000 + 1000 stays
    // at 2147483647.
    sum_charge = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{sum_charge} + amount, std::numeric_limits<int>::max()));
    // The old level must be saved before vip_lv changes, because gained() compares the allowances
    // of the two.
    const int old_level = vip_lv;
    vip_lv = vip_level_of(sum_charge);

    // Only the difference is added, so what was already used today stays used. If the allowance
    // rises from 2 to 5, a count of 1 becomes 1 + 3 = 4; if the level stays the same, nothing is
    // added.
    const auto gained = [&](int func) {
        return daily_allowance(func) - MetaData::instance()->get_func_times(func, old_level);
    };
    pve_reset_times += gained(daily_times::pve_reset);
    world_boss_times += gained(daily_times::world_boss);
    rank_pve_times += gained(daily_times::rank_pve);
    exchange_times += gained(daily_times::exchange);
}
