/*
 * Moves quests forward along two paths that share one stored value, cv: count_deed() adds to it,
 * and measure_quests() raises it to what the role shows at present. claim_quest() compares it with
 * the table row for the quest's current level, pays the reward and goes on to the next level or
 * marks the quest finished. Both paths leave a finished quest alone, until renew_quests() starts
 * it again if it is a daily one.
 */
#include "Sandbox/rules/Quests.h"

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

using client_game::Quest;

constexpr int first_level = 1;
// Stored in cv in place of progress. It has to be checked before adding or measuring, since either
// could turn it back into an ordinary count.
constexpr int finished = -1;

// The values are quest ids, and none is shared with Deed, so no quest is both counted and
// measured.
enum class Measure {
    leader_level = quest_id::level_gift,
    stages_cleared = 201,
    stars = 202,
    heroes = 203,
    tactics_level = 204,
    equipment_level = 205,
    trial_floor = 207,
    friends = 208,
};

int total_stars(const RoleInfo& info) {
    int stars = 0;
    // A record at a higher difficulty counts the ones below it as fully starred, so diff 2 with 1
    // star gives 2 * max_stage_stars + 1.
    for (const auto& record : info.pverec()) stars += max_stage_stars * record.diff() + record.star();
    return stars;
}

// Looks at the bag and at what the heroes wear, so moving a piece between them does not change the
// result.
int highest_equipment_level(const RoleInfo& info) {
    int highest = 0;
    const auto look_into = [&](const client_game::Bag& bag) {
        for (const auto& slot : bag.content()) highest = std::max(highest, slot.iteminfo().lv());
    };
    look_into(info.bag());
    for (const Hero& hero : info.chesses()) look_into(hero.equiped());
    return highest;
}

// 0 for a quest that counts deeds.
int measured(const saved::Role& role, int quest_id) {
    const RoleInfo& info = role.info();
    // Ids that are no Measure can be cast too; they match no case and reach the 0 below.
    switch (static_cast<Measure>(quest_id)) {
        case Measure::leader_level: return level_of(info);
        case Measure::stages_cleared: return info.pverec_size();
        case Measure::stars: return total_stars(info);
        case Measure::heroes: return info.chesses_size();
        case Measure::tactics_level: return info.tacinfo().tacticslevel();
        case Measure::equipment_level: return highest_equipment_level(info);
        case Measure::trial_floor: return info.bestnuminround();
        case Measure::friends: return role.friends_size();
    }
    return 0;
}

Quest* find_quest(Role& role, int quest_id) {
    return find_by(*role.info.mutable_quest(), &Quest::id, quest_id);
}

}  // namespace

void count_deed(Role& role, Deed deed, int times) {
    Quest* quest = find_quest(role, static_cast<int>(deed));
    if (quest && quest->cv() != finished) quest->set_cv(quest->cv() + times);
}

// Progress does not drop when the role loses a friend or its best piece. A quest that counts deeds
// is measured as 0, so the maximum leaves its count as it was.
void measure_quests(saved::Role& role) {
    for (Quest& quest : *role.mutable_info()->mutable_quest())
        if (quest.cv() != finished) quest.set_cv(std::max(quest.cv(), measured(role, quest.id())));
}

// A quest has a row for each level, and the first-level row stands for the whole quest. One that
// is not daily is left as it is once the role has it. The measuring at the end gives new quests
// credit for what the role has already achieved.
void renew_quests(Role& role) {
    for (const QuestRow& row : role.tables.all().quest()) {
        if (row.lv() != first_level) continue;
        Quest* quest = find_quest(role, row.id());
        if (quest && row.type() != quest_type::daily) continue;
        if (!quest) quest = role.info.add_quest();
        quest->set_id(row.id());
        quest->set_lv(first_level);
        quest->set_cv(0);
    }
    measure_quests(role.saved);
}

// The progress is not reset between levels, so the table values are totals: a quest claimed at 12
// of 10 starts its next level with 12.
void claim_quest(Role& role, int quest_id) {
    Quest& quest = required(find_quest(role, quest_id));
    require(quest.cv() != finished);
    const QuestRow& row = required(role.tables.quest(quest_id, quest.lv()));
    require(quest.cv() >= row.value());
    role.award({row.itemid(), row.num()});

    const bool has_next = role.tables.quest(quest_id, quest.lv() + 1) != nullptr;
    // The level gifts show as taken only below the quest's level; the other quests need a row to be listed.
    if (has_next || static_cast<Measure>(quest_id) == Measure::leader_level) quest.set_lv(quest.lv() + 1);
    if (!has_next) quest.set_cv(finished);
}

void list_quest(client_game::QuestChangeInform& inform, const Quest& quest) {
    auto& entry = *inform.add_info();
    entry.set_id(quest.id());
    entry.set_lv(quest.lv());
    entry.set_cv(quest.cv());
}

}  // namespace sandbox
