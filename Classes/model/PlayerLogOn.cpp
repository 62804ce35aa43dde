// Player's side that takes over the role's record at log-on.
#include <client_game.pb.h>

#include <algorithm>

#include "Classes/bridge/NotificationManager.h"
#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"

namespace {

// Starts from an empty map, so assigning the result also drops ids that a new record no longer
// carries. If an id comes twice, its last count wins.
std::map<int, int> counts_by_id(const google::protobuf::RepeatedPtrField<client_game::TimesInfo>& entries) {
    std::map<int, int> counts;
    for (const client_game::TimesInfo& entry : entries) counts[entry.id()] = entry.n();
    return counts;
}

// Keeps the last of the messages, newest first, and counts all that came after `seen_until`.
template <class Record, class Messages>
int refill(boost::circular_buffer<Record>& ring, const Messages& messages, int seen_until) {
    ring.clear();
    int unseen = 0;
    for (const auto& message : messages) {
        // A full circular_buffer drops its front entry on push_back, so the order of the messages
        // decides what stays, not their times. With 25 messages and room for 20, the first 5 are
        // gone before the sort.
        ring.push_back(Record::from(message));
        // Dropped messages count too: if all 25 are later than `seen_until`, the result is 25
        // while the ring holds 20. A message from that very second counts as seen.
        if (message.secsfromepoch() > seen_until) ++unseen;
    }
    std::stable_sort(ring.begin(), ring.end(),
                     [](const Record& a, const Record& b) { return a.secsFromEpoch > b.secsFromEpoch; });
    return unseen;
}

}  // namespace

// Can run again on a reconnect, because the helpers overwrite or clear their members before
// filling them. The tactics and the bag become new objects, so a shared_ptr taken earlier goes on
// showing the old ones.
void Player::init(const client_game::RoleInfo& info) {
    id = info.id();
    name = info.name();
    main_chess_id = info.mainchessid();
    MetaData::instance()->name_main_chess(main_chess_id, name);
    // The service has to run before the heroes in training schedule their notifications. One that the player
    // has switched off stays off.
    if (NotificationManager::is_switched_on()) NotificationManager::getNotificationManager()->start_service();

    _init_numbers(info);
    _init_gifts(info);
    _init_heroes(info);
    _init_records(info);
    _init_stages(info);
    _init_tasks(info);
    set_guild(info.g());
    bag = std::make_shared<PlayerBag>(info.bag());
}

void Player::_init_numbers(const client_game::RoleInfo& info) {
    vip_lv = info.viplv();
    // Assigned directly, because set_sum_charge adds its amount and a reconnect would then count
    // the old charges again.
    sum_charge = info.sumcharge();
    guide_step = info.guidestep() == 0 ? 1 : info.guidestep();

    honor = info.honor();
    energy = info.energy();
    vigor = info.vigor();
    money = info.money();
    gold = info.gold();
    medal = info.medal();

    world_boss_times = info.worldbosstimes();
    pve_reset_times = info.pveresettimes();
    rank_pve_times = info.rankpvetimes();
    exchange_times = info.exchangetimes();
    buy_times = counts_by_id(info.buytimes());
}

void Player::_init_gifts(const client_game::RoleInfo& info) {
    daily_gift_taken = info.dailygifttaken();
    // Entry i belongs to VIP level i + 1, so level 3 is entry 2. The length is whatever the record
    // carries; check an index before reading.
    viplv_gift_taken.assign(info.viplvgifttaken().begin(), info.viplvgifttaken().end());
    month_card_times = info.monthcardtimes();
    month_card_gold_avail = info.monthcardgoldavail();
    sign_in_record.assign(info.signinrecord().begin(), info.signinrecord().end());
    sign_in_reward.assign(info.signinreward().begin(), info.signinreward().end());
    today_sign_in_idx = info.todaysigninidx();
    first7 = info.first7();
}

void Player::_init_heroes(const client_game::RoleInfo& info) {
    chesses.clear();
    for (const client_game::Chess& hero : info.chesses()) add_chess(hero);
    chess_souls.clear();
    for (const client_game::ChessSoul& souls : info.chesssoul())
        chess_souls[souls.chessid()] = souls.soulnum();
    chess_in_train.clear();
    for (const client_game::TrainInfo& entry : info.chessintrain())
        add_chess_in_train(entry.chessid(), entry.remainsecs());

    hire_chess_id = info.hirechessid();
    hire_income_money = info.hireincomemoney();
    tactics = std::make_shared<ChessTactics>(info.tacinfo());
}

void Player::_init_records(const client_game::RoleInfo& info) {
    mails.clear();
    // Reset before the loop, since each add_mail raises it by one.
    unread_mail_num = 0;
    for (const client_game::Mail& mail : info.mails()) add_mail(mail);
    std::stable_sort(mails.begin(), mails.end(),
                     [](const auto& a, const auto& b) { return a->secsFromEpoch > b->secsFromEpoch; });

    const std::chrono::milliseconds log_off(info.offlinetimestamp());
    // The fraction is cut off, so 5999 ms becomes 5. This has to be set before the two refills:
    // they take a record of second 6 as new and one of second 5 as seen.
    offline_time = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(log_off).count());
    new_rob_record_num = refill(rob_records, info.robrecords(), offline_time);
    new_rank_pvp_record_num = refill(rank_pvp_records, info.rankpvprecords(), offline_time);
}

void Player::_init_stages(const client_game::RoleInfo& info) {
    pve_stars = {};
    max_pve_scene_id = 0;
    for (const client_game::PveRecord& record : info.pverec()) {
        // Comes before the difficulty check, so a record with an unknown difficulty still raises
        // this maximum, though it adds no stars.
        max_pve_scene_id = std::max(max_pve_scene_id, record.sceneid());
        if (!has_index(pve_stars, record.diff())) continue;
        // A record stands for all stars on every lower difficulty.
        for (int diff = 0; diff < difficulty::count; ++diff)
            pve_stars[diff][record.sceneid()] = diff < record.diff() ? max_stage_stars : 0;
        // A record of 2 stars at difficulty 1 leaves max_stage_stars at 0, 2 at 1, and 0 at those
        // above. The zeros have to be stored, because update_pve_record ignores a harder win on a
        // stage that has no entry.
        pve_stars[record.diff()][record.sceneid()] = record.star();
    }
    pve_times = counts_by_id(info.pvetimes());

    star = info.star();
    stars_in_round = info.starsinround();
    rank_pve_scene_id = info.rankpvesceneid();
    best_stars_in_round = info.beststarsinround();
    best_num_in_round = info.bestnuminround();
    rank_pve_buffs.clear();
    // A later buff of the same type replaces the earlier one; the values are not added up.
    for (const client_game::RankPveBuff& buff : info.buffs()) rank_pve_buffs[buff.type()] = buff.v();
}

void Player::_init_tasks(const client_game::RoleInfo& info) {
    quests.clear();
    for (const client_game::Quest& quest : info.quest())
        quests.push_back({.id = quest.id(), .lv = quest.lv(), .cv = quest.cv()});
    activities.clear();
    for (const client_game::Activity& activity : info.activities()) add_activity(Activity::create(activity));
}
