// The client's copy of the signed-in role. init() fills it at log-on, the reply handlers keep it current, and
// screens read it directly. A reconnect replaces every hero, item and activity, so screens keep their ids.
#pragma once

#include <array>
#include <boost/circular_buffer.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/model/Activity.h"
#include "Classes/model/Bag.h"
#include "Classes/model/Chess.h"
#include "Classes/model/ChessTactics.h"
#include "Classes/model/EquipVo.h"
#include "Classes/model/Records.h"

struct QuestProgress {
    static constexpr int finished = -1;  // as `cv`: nothing is left to do

    int id = 0;
    int lv = 0;
    int cv = 0;  // the current value
};

class Player {
public:
    using RobInfo = ::RobInfo;
    using RankPvpInfo = ::RankPvpInfo;

    static constexpr int none = -1;
    static constexpr int mail_capacity = 20;
    static constexpr int rob_record_capacity = 20;
    static constexpr int rank_pvp_record_capacity = 10;

    static Player* instance();

    // Replaces all that the role's record carries. The members under "Only the client knows" stay.
    void init(const client_game::RoleInfo& info);

    // Heroes, by static hero id
    std::shared_ptr<Chess> get_chess(int chess_id) const;  // null if not owned
    std::shared_ptr<Chess> main_chess() const { return get_chess(main_chess_id); }
    int level() const;  // the leader's
    std::vector<std::shared_ptr<Chess>> get_all_chess() const;
    std::vector<ChessVo> get_all_chess_vo() const;
    void add_chess(const client_game::Chess& message);
    void chess_rank_up(int chess_id, int quality);
    void add_chess_soul(const client_game::ChessSoul& message);

    // Training; both also see to the hero's local notification, which is scheduled only while the player
    // has notifications switched on
    void add_chess_in_train(int chess_id, int secs);
    void delete_chess_in_train(int chess_id);

    // Formation
    std::shared_ptr<ChessTactics> get_tactics() const { return tactics; }
    int actived_tactics_id() const { return tactics->actived_tactics_id; }
    void set_actived_tactics_id(int tactic) { tactics->active(tactic); }
    void open_next_tactics() { tactics->open_next_tactics(); }

    // Items
    // Every piece of a slot_type: the worn ones first, then by quality, highest first.
    std::vector<EquipVo> get_all_equipment_vo(int type) const;
    // The new-item marks of an item_type or, with `by_slot_type`, of a slot_type.
    int count_items_uncheck(int type, bool by_slot_type) const;
    void remove_items_uncheck(int type, bool by_slot_type);

    // The campaign; `diff` is a difficulty
    int pve_record(int scene_id, int diff) const;  // stars; 0 if not passed
    bool has_passed(int scene_id) const {
        return pve_record(scene_id, difficulty::easy) > 0;
    }  // gate::arena...
    std::map<int, int> pve_record_by_diff(int diff) const;
    void update_pve_record(int scene_id, int stars, int diff);
    int pve_times_today(int scene_id) const;
    bool pve_big_scene_three_star_pass(int big_id, int diff) const;
    std::set<int> available_pve(int diff) const;
    std::set<int> available_scene_id(int big_id, int diff) const;
    std::vector<int> available_big_scene_id(int diff) const;

    // Activities; null if the player has no such one
    std::shared_ptr<Activity> get_activity(const std::string& activity) const;
    std::shared_ptr<Activity> get_activity(int meta_id) const;
    template <class Kind>
    std::shared_ptr<Kind> get_activity() const {
        return std::dynamic_pointer_cast<Kind>(get_activity(Kind::meta_id));
    }
    void add_activity(std::shared_ptr<Activity> activity);
    void remove_activity(const std::string& activity);

    // Mail and records; each add counts one more as unread
    void add_mail(const client_game::Mail& message);
    void delete_mail(const std::string& mail_id);
    void add_rob_record(const client_game::RobRecord& message);
    void add_rank_pvp_record(const client_game::RankPvpRecord& message);
    void disable_rob_record_rob_back(const std::string& record_id);

    // Friends and guild
    void delete_friend(const std::string& role_id);
    void delete_friend_apply(const std::string& role_id);
    void delete_recommends(const std::string& role_id);
    void set_guild(const client_game::Guild& guild);  // with its members and messages
    void add_guild_member(const client_game::Guild_Member& member);
    void delete_guild_member(const std::string& role_id);
    void add_guild_msg(const client_game::Guild_Msg& message);

    // Gifts and VIP
    bool is_sign_in_seven_day() const;
    int daily_allowance(int func) const;  // one of daily_times, at the player's VIP level
    // Adds a charge. The VIP level and today's allowances follow.
    void set_sum_charge(int amount);

    // The role
    std::string id;
    std::string name;
    int main_chess_id = 0;
    int vip_lv = 0;
    int sum_charge = 0;
    int guide_step = 1;    // never 0
    int offline_time = 0;  // the last log-off, in seconds since the epoch

    // Currencies
    int honor = 0;
    int energy = 0;
    int vigor = 0;
    int money = 0;
    int gold = 0;
    int medal = 0;

    // Heroes and items; the two pointers are null before the first log-on
    std::map<int, std::shared_ptr<Chess>> chesses;
    std::map<int, int> chess_souls;
    std::vector<std::pair<int, int>> chess_in_train;  // (hero id, seconds left when it was listed)
    int hire_chess_id = 0;
    int hire_income_money = 0;
    std::shared_ptr<ChessTactics> tactics;
    std::shared_ptr<PlayerBag> bag;

    // The campaign
    std::array<std::map<int, int>, difficulty::count> pve_stars;  // stage -> stars
    std::map<int, int> pve_times;                                 // stage -> fights today
    int max_pve_scene_id = 0;

    // The trial
    int star = 0;  // to spend on buffs
    int stars_in_round = 0;
    int rank_pve_scene_id = 0;
    int best_stars_in_round = 0;
    int best_num_in_round = 0;
    std::map<int, int> rank_pve_buffs;  // attribute -> value

    // Left today
    int world_boss_times = 0;
    int pve_reset_times = 0;
    int rank_pve_times = 0;
    int exchange_times = 0;

    // Quests, activities, shops and gifts
    std::vector<QuestProgress> quests;
    std::map<std::string, std::shared_ptr<Activity>> activities;
    std::map<int, int> buy_times;  // item id -> bought today
    bool daily_gift_taken = false;
    std::vector<bool> viplv_gift_taken;  // entry 0 is VIP level 1
    int month_card_times = 0;
    bool month_card_gold_avail = false;
    std::vector<bool> sign_in_record;  // by day: signed in
    std::vector<bool> sign_in_reward;  // by day: reward taken
    int today_sign_in_idx = 0;
    bool first7 = false;

    // Mail and records, newest first
    boost::circular_buffer<std::shared_ptr<Mail>> mails{mail_capacity};
    boost::circular_buffer<RobInfo> rob_records{rob_record_capacity};
    boost::circular_buffer<RankPvpInfo> rank_pvp_records{rank_pvp_record_capacity};
    int unread_mail_num = 0;
    int new_rob_record_num = 0;
    int new_rank_pvp_record_num = 0;

    // The guild; empty and 0 without one
    std::string guild_id;
    std::string guild_name;
    int guild_label = 0;
    int guild_lv = 0;
    std::vector<MetaGuildMessage> guild_messages;
    std::vector<MetaGuildMember> guild_members;

    // Only the client knows
    int return_big_scene_id = none;    // the chapter that the stage map reopens after a fight
    int marked_last_stage_id = none;   // a chapter's last stage, begun without a record
    bool main_chess_levelled = false;  // by the last attribute update
    std::vector<int> unchecked_items;  // item row ids, one for each arrival not yet looked at
    std::vector<RoleBriefInfo> found_players;
    std::vector<RoleBriefInfo> friends;
    std::vector<RoleBriefInfo> recommend_friends;
    std::vector<RoleBriefInfo> friend_applies;

private:
    Player() = default;

    void _init_numbers(const client_game::RoleInfo& info);
    void _init_gifts(const client_game::RoleInfo& info);
    void _init_heroes(const client_game::RoleInfo& info);
    void _init_records(const client_game::RoleInfo& info);
    void _init_stages(const client_game::RoleInfo& info);
    void _init_tasks(const client_game::RoleInfo& info);
};
