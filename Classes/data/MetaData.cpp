/*
 * Answers questions about the static tables with searches that never add to a map, so a miss
 * leaves no trace in them. Rows are handed out as pointers, so callers that ask for the same row
 * share it. Walks over a table go in the order of its keys, which settles the order of the lists
 * and which row wins. name_main_chess is the one method here that writes to a row, and it keeps
 * the name it needs to undo that.
 */
#include "Classes/data/MetaData.h"

#include <limits>

#include "Classes/data/Lookup.h"
#include "Engine/io/Log.h"

MetaData* MetaData::instance() {
    static MetaData tables;
    return &tables;
}

const MetaChess* MetaData::get_chess(int id) const {
    return value_or_empty(_all_chess, id);
}

std::vector<const ChessConnection*> MetaData::get_chess_connection(int chessId) const {
    return value_or_empty(_chess_connection, chessId);
}

// Keys sort by hero and then by item, so one hero's bonds lie together, and the smallest int finds
// the first of them. With the keys (6, 9), (7, 2), (7, 5) and (8, 1), hero 7 gets the two in the
// middle.
std::vector<const ChessEquipRelation*> MetaData::get_chess_equip_rel(int chessId) const {
    std::vector<const ChessEquipRelation*> bonds;
    for (auto bond = _chess_equip.lower_bound({chessId, std::numeric_limits<int>::min()});
         bond != _chess_equip.end() && bond->first.first == chessId; ++bond)
        bonds.push_back(bond->second);
    return bonds;
}

const MetaTrainInfo* MetaData::get_train(int idx, int lv) const {
    return value_or_empty(_all_train, {idx, lv});
}

// The table has 101 entries, so levels 0 to 100 are looked up and 101 gives 0.
int MetaData::get_xp_limit(int level) const {
    return element_or_empty(_xp_limit, level);
}

const MetaItem* MetaData::get_item(int id) const {
    return value_or_empty(_all_item, id);
}

std::string MetaData::item_name(int id) const {
    if (const MetaItem* row = get_item(id)) return row->name;
    engine::log::error("item ", id, " has no row");
    return {};
}

// The optional tells a cost of 0 from a pair that has no entry.
std::optional<int> MetaData::get_equip_lv_up_cost(int quality, int lv) const {
    const auto found = _equip_lv_up_cost.find({quality, lv});
    return found == _equip_lv_up_cost.end() ? std::nullopt : std::optional(found->second);
}

const MetaSkillBase* MetaData::get_skill(int id) const {
    return value_or_empty(_all_skill, id);
}

const MetaActiveSkill* MetaData::get_active_skill(int id) const {
    return value_or_empty(_all_active_skill, id);
}

const MetaTacticsSkill* MetaData::get_tactics_skill(int id) const {
    return value_or_empty(_all_tactics_skill, id);
}

const MetaChessTactics* MetaData::get_tactics(int id, int lv) const {
    return value_or_empty(_all_tactics, {id, lv});
}

int MetaData::get_tactics_lv_item_num(int lv) const {
    return element_or_empty(_tactics_lv_item_num, lv);
}

const ActionView* MetaData::get_action_view(int id) const {
    return value_or_empty(_all_action_view, id);
}

const AnimationRes* MetaData::get_animation(int id) const {
    engine::log::debug("get_animation id:", id);
    const AnimationRes* row = value_or_empty(_all_animation, id);
    if (row)
        engine::log::debug("get_animation id:", id, ", sound_id:", row->soundId);
    else
        engine::log::debug("get_animation return 0");
    return row;
}

const MetaPveScene* MetaData::get_pve_scene(int id) const {
    const MetaPveScene* row = value_or_empty(_all_pve, id);
    if (!row) engine::log::error("pve scene ", id, " don't exist!");
    return row;
}

// Of several stages without a predecessor, the one with the lowest id is given.
const MetaPveScene* MetaData::first_pve_scene() const {
    for (const auto& [id, stage] : _all_pve)
        if (stage->prevId == 0) return stage;
    return nullptr;
}

std::vector<const MetaPveScene*> MetaData::all_scene(int bigId) const {
    std::vector<const MetaPveScene*> stages;
    for (const auto& [id, stage] : _all_pve)
        if (stage->bigId == bigId) stages.push_back(stage);
    return stages;
}

std::set<int> MetaData::all_big_scene_id() const {
    std::set<int> chapters;
    for (const auto& [id, stage] : _all_pve) chapters.insert(stage->bigId);
    return chapters;
}

// Each stage overwrites its chapter's name, so the stage with the highest id decides it.
std::map<int, std::string> MetaData::all_big_scene_name() const {
    std::map<int, std::string> names;
    for (const auto& [id, stage] : _all_pve) names[stage->bigId] = stage->bigSceneName;
    return names;
}

const MetaRankScene* MetaData::get_rank_scene(int id) const {
    return value_or_empty(_all_rank_scene, id);
}

// Places are counted from 0 in ascending order of id. With {1, 2, 3} for one difficulty and {11,
// 12, 13} for the next, id 1 leads to 12 in the latter, while id 3 leads to place 3, past the end,
// and so to 0. An id without a row counts as a first place.
int MetaData::get_next_rank_scene_id(int difficulty, int id) const {
    const auto ids = _rank_scene_ids.find(difficulty);
    if (ids == _rank_scene_ids.end()) return 0;
    if (id == 0) return *ids->second.begin();

    std::ptrdiff_t next = 1;
    if (const MetaRankScene* row = get_rank_scene(id)) {
        // Relies on _rank_scene_ids listing each row of _all_rank_scene under the row's own
        // difficulty; `at` throws if that difficulty is absent.
        const std::set<int>& own = _rank_scene_ids.at(row->difficult);
        next += std::distance(own.begin(), own.find(id));
    }
    return next < std::ssize(ids->second) ? *std::next(ids->second.begin(), next) : 0;
}

const MetaQuest* MetaData::get_quest(int id, int lv) const {
    return value_or_empty(_all_quest, {id, lv});
}

const MetaActivity* MetaData::get_activity(int id) const {
    return value_or_empty(_all_activity, id);
}

std::vector<std::pair<int, int>> MetaData::get_sign_in_reward(int day) const {
    std::vector<std::pair<int, int>> items;
    // A day outside the list and a day whose entry is null both give no items.
    if (const MetaSignInReward* reward = element_or_empty(_sign_in_rewards, day))
        for (const auto& [item, count] : reward->infos) items.emplace_back(item, count);
    return items;
}

int MetaData::get_func_times(int func, int viplv) const {
    // The check of `func` has to come first, as the second one already indexes with it.
    if (has_index(_func_time, func) && has_index(_func_time[func], viplv)) return _func_time[func][viplv];
    engine::log::error("Assert failed: _func_time array beyond (function ", func, ", VIP level ", viplv, ")");
    return 0;
}

void MetaData::name_main_chess(int id, const std::string& role_name) {
    // The old name goes back before the new row is looked up. If the same hero is named twice,
    // first "A" and then "B", the table's name is thus what _replaced_name holds again, and not
    // "A". An id without a renamable row only undoes the last renaming.
    if (_renamed_chess) _renamed_chess->name = _replaced_name;
    _renamed_chess = value_or_empty(_renamable_chess, id);
    if (_renamed_chess) _replaced_name = std::exchange(_renamed_chess->name, role_name);
}
