// The static game tables, from the same file that the client reads.
#pragma once

#include <client_game.pb.h>

#include <filesystem>
#include <map>
#include <utility>

namespace sandbox {

using ActionViewRow = client_game::MetaData_ActionView;
using ActiveSkillRow = client_game::MetaData_ActiveSkill;
using ActivityRow = client_game::MetaData_Activity;
using ChessRow = client_game::MetaData_Chess;
using ItemRow = client_game::MetaData_Item;
using PassiveSkillRow = client_game::MetaData_PassiveSkill;
using QuestRow = client_game::MetaData_Quest;
using StageRow = client_game::MetaData_PveScene;
using TacticsRow = client_game::MetaData_Tactics;
using TacticsSkillRow = client_game::MetaData_TacticsSkill;
using TrainingRow = client_game::MetaData_ChessTrain;
using TrialRow = client_game::MetaData_RankScene;

// A lookup that misses gives a null pointer.
class Tables {
public:
    // Takes the message by value, so a caller can move a large one in. The constructor from a file
    // ends up here too.
    explicit Tables(client_game::MetaData data);
    // Throws std::runtime_error for a file that is missing or broken.
    explicit Tables(const std::filesystem::path& file);
    // A copy's indexes would still point at the rows of the object it was copied from.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    const client_game::MetaData& all() const { return _data; }

    // The row belongs to this object: the pointer is good for as long as the Tables live, and must
    // not be deleted.
    const ActionViewRow* action_view(int id) const { return _find(_action_views, id); }
    const ActiveSkillRow* active_skill(int id) const { return _find(_active_skills, id); }
    const ActivityRow* activity(int id) const { return _find(_activities, id); }
    const ChessRow* chess(int id) const { return _find(_chesses, id); }
    const ItemRow* item(int id) const { return _find(_items, id); }
    const PassiveSkillRow* passive_skill(int id) const { return _find(_passive_skills, id); }
    // Both numbers have to match. A known id with a level that has no row gives null, not the
    // nearest level.
    const QuestRow* quest(int id, int level) const { return _find(_quests, id, level); }
    const StageRow* stage(int id) const { return _find(_stages, id); }
    const TacticsRow* tactics(int id, int level) const { return _find(_tactics, id, level); }
    const TacticsSkillRow* tactics_skill(int id) const { return _find(_tactics_skills, id); }
    // `slot` is matched with the row's idx.
    const TrainingRow* training(int slot, int level) const { return _find(_trainings, slot, level); }
    const TrialRow* trial(int id) const { return _find(_trials, id); }
    // The price of enhancing a piece from `level` to the next.
    const client_game::MetaData_EquipLvUpCost* enhancement(int quality, int level) const {
        // Quality comes first, as in the key the constructor builds. Both are plain ints, so the
        // compiler would not notice a swap.
        return _find(_enhancements, quality, level);
    }
    // `kind` is one of daily_times. 0 where the table has no row.
    int allowance(int kind, int vip_level) const;

private:
    // One key type serves tables with one number and with two, so that a single _find() is enough.
    template <class Row>
    using Index = std::map<std::pair<int, int>, const Row*>;

    template <class Row>
    static const Row* _find(const Index<Row>& index, int first, int second = 0) {
        // Uses find() and not [], which would add a null entry for each miss and could not be
        // called on a const map. For item 12 it looks up {12, 0}.
        const auto found = index.find({first, second});
        return found == index.end() ? nullptr : found->second;
    }

    // Owns each row that the indexes below point to.
    client_game::MetaData _data;
    Index<ActionViewRow> _action_views;
    Index<ActiveSkillRow> _active_skills;
    Index<ActivityRow> _activities;
    Index<ChessRow> _chesses;
    Index<ItemRow> _items;
    Index<PassiveSkillRow> _passive_skills;
    Index<QuestRow> _quests;
    Index<StageRow> _stages;
    Index<TacticsRow> _tactics;
    Index<TacticsSkillRow> _tactics_skills;
    Index<TrainingRow> _trainings;
    Index<TrialRow> _trials;
    Index<client_game::MetaData_EquipLvUpCost> _enhancements;
    // Keyed by the row's id and viplv.
    Index<client_game::MetaData_FuncTimes> _allowances;
};

}  // namespace sandbox
