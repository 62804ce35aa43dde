// The static tables of "data/MetaData", read at first use. A lookup that misses gives nullptr or an empty
// list.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/data/MetaRows.h"

namespace client_game {
class MetaData;
}

// The tables themselves, for walking one in key order. Single rows come from MetaData's lookups.
struct MetaTables {
    template <class Row>
    using ById = std::map<int, const Row*>;
    template <class Row>
    using ByPair = std::map<std::pair<int, int>, const Row*>;
    static constexpr int level_count = 101;
    using ByLevel = std::array<int, level_count>;

    ById<MetaChess> _all_chess;
    ById<MetaItem> _all_item;
    ById<MetaPveScene> _all_pve;
    std::map<int, std::set<int>> _rank_scene_ids;  // by difficulty
    ById<MetaRankScene> _all_rank_scene;
    ByPair<MetaChessTactics> _all_tactics;  // (id, level)
    ById<MetaActiveSkill> _all_active_skill;
    ById<MetaPassiveSkill> _all_passive_skill;
    ById<MetaTacticsSkill> _all_tactics_skill;
    ById<MetaSkillBase> _all_skill;
    ById<ActionView> _all_action_view;
    std::vector<const MetaSignInReward*> _sign_in_rewards;  // by day
    ById<AnimationRes> _all_animation;
    ByPair<ChessEquipRelation> _chess_equip;  // (hero, item)
    ByPair<MetaQuest> _all_quest;             // (id, level)
    ById<MetaActivity> _all_activity;
    std::map<int, std::vector<const ChessConnection*>> _chess_connection;  // by hero
    std::map<std::pair<int, int>, int> _equip_lv_up_cost;                  // (quality, level)
    ByPair<MetaTrainInfo> _all_train;                                      // (slot, level)
    std::array<std::array<int, max_vip_level + 1>, daily_times::count> _func_time{};
    ByLevel _xp_limit{};
    ByLevel _tactics_lv_item_num{};
    int _init_stars = 0;  // the trial's stars at the start of a day
};

class MetaData : public MetaTables {
public:
    static MetaData* instance();

    // Heroes
    const MetaChess* get_chess(int id) const;
    std::vector<const ChessConnection*> get_chess_connection(int chessId) const;
    std::vector<const ChessEquipRelation*> get_chess_equip_rel(int chessId) const;  // by item id
    const MetaTrainInfo* get_train(int idx, int lv) const;
    int get_xp_limit(int level) const;  // 0 outside the table

    // Items
    const MetaItem* get_item(int id) const;
    std::string item_name(int id) const;  // logged and empty without a row
    std::optional<int> get_equip_lv_up_cost(int quality, int lv) const;

    // Skills, tactics and how a battle shows them
    const MetaSkillBase* get_skill(int id) const;
    const MetaActiveSkill* get_active_skill(int id) const;
    const MetaTacticsSkill* get_tactics_skill(int id) const;
    const MetaChessTactics* get_tactics(int id, int lv) const;
    int get_tactics_lv_item_num(int lv) const;  // 0 outside the table
    const ActionView* get_action_view(int id) const;
    const AnimationRes* get_animation(int id) const;

    // The campaign. Every stage id is expected to have a row, so a miss is logged.
    const MetaPveScene* get_pve_scene(int id) const;
    const MetaPveScene* first_pve_scene() const;
    std::vector<const MetaPveScene*> all_scene(int bigId) const;  // by id
    std::set<int> all_big_scene_id() const;
    std::map<int, std::string> all_big_scene_name() const;

    // The trial
    const MetaRankScene* get_rank_scene(int id) const;
    // The stage of `difficulty` that lies one place further than `id` does in its own; the first one for id
    // 0, and 0 past the end.
    int get_next_rank_scene_id(int difficulty, int id) const;

    // Rewards and allowances
    const MetaQuest* get_quest(int id, int lv) const;
    const MetaActivity* get_activity(int id) const;
    std::vector<std::pair<int, int>> get_sign_in_reward(int day) const;  // (item id, count)
    // `func` is one of daily_times. Outside the table: logged, and 0.
    int get_func_times(int func, int viplv) const;

    // Gives the leader's row the role's name, and the row that had it before its own name back.
    void name_main_chess(int id, const std::string& role_name);

    // Replaces the tables, and the copy of the file in the writable folder. Rows handed out earlier stay
    // valid.
    void update_data(const client_game::MetaData& message);

private:
    MetaData();

    void _parse(const client_game::MetaData& message);
    void _parse_heroes(const client_game::MetaData& message);
    void _parse_skills(const client_game::MetaData& message);
    void _parse_stages(const client_game::MetaData& message);
    void _parse_rewards(const client_game::MetaData& message);
    static void _save(const client_game::MetaData& message);

    template <class Row>
    Row* _keep(Row row);

    std::vector<std::shared_ptr<void>> _rows;
    std::map<int, MetaChess*> _renamable_chess;
    MetaChess* _renamed_chess = nullptr;
    std::string _replaced_name;
};
