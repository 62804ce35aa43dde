/*
 * Turns a fresh role into one that looks played to a given level. field_team keeps the leader,
 * recruits companions, places them, opens tactics and then raises and equips each hero. The order
 * matters: the formation and the hired hero are chosen from the new list of heroes, and pieces go
 * onto heroes that are already there.
 */
#include "Sandbox/seed/Outfit.h"

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Loot.h"

namespace sandbox {
namespace {

constexpr int levels_per_quality = 16;
constexpr int levels_per_skill_level = 20;
constexpr int warrior = 0;

struct Cell {
    int row, col;
};
// The field from front to back, in the order in which it fills, and the reserve.
constexpr Cell field_cells[] = {{1, 0}, {0, 0}, {1, 1}, {2, 1}, {0, 1}};
// The reserve has the third column to itself. The limits given to form_up must stay within these
// three cells and the five of the field.
constexpr Cell reserve_cells[] = {{0, 2}, {1, 2}, {2, 2}};

void recruit_companions(Role& role, int level, int count) {
    // Level 40 gives 40 / 16 + 1 = 3 before the clamp. Heroes that begin at this quality or up to
    // two below it are considered.
    const int best = std::clamp<int>(level / levels_per_quality + 1, quality::green, quality::orange);
    std::vector<const ChessRow*> rows;
    for (const ChessRow& row : role.tables.all().chess())
        if (is_recruitable(row.id()) && row.qualitybegin() <= best && row.qualitybegin() >= best - 2)
            rows.push_back(&row);
    for (const ChessRow* row : role.world.random.sample(rows, count))
        add_hero(role, *row, row->qualitybegin());
}

// The first heroes in the list take the field and the rest the reserve. Moving warriors to the
// head of the field list gives them the first cells, which lie in front, and the partition keeps
// the order otherwise.
void form_up(Role& role, FormationLimits limits) {
    std::vector<int> field, reserve;
    for (const Hero& hero : role.info.chesses())
        (std::ssize(field) < limits.field ? field : reserve).push_back(hero.id());
    std::stable_partition(field.begin(), field.end(),
                          [&](int id) { return role.tables.chess(id)->attacktype() == warrior; });

    role.info.mutable_tacinfo()->clear_info();
    for (std::size_t i = 0; i < field.size(); ++i)
        place_hero(role.info, field[i], field_cells[i].row, field_cells[i].col);
    for (std::size_t i = 0; i < reserve.size(); ++i)
        place_hero(role.info, reserve[i], reserve_cells[i].row, reserve_cells[i].col);
}

// The pick comes last, so it falls on a tactic that the role has already opened.
void raise_tactics(Role& role, int level) {
    client_game::TacticsInfo& tactics = *role.info.mutable_tacinfo();
    tactics.set_tacticslevel(level);
    open_earned_tactics(role);
    tactics.set_activedtacticsid(role.world.random.pick(tactics.alltacticids()));
}

}  // namespace

// At level 40 the quality is 40 / 16 = 2, held within the hero's own range, and the skill id lies
// 40 / 20 = 2 above its first. The experience stays within half of the level's limit.
void raise_hero(Role& role, Hero& hero, int level) {
    const ChessRow& row = required(role.tables.chess(hero.id()));
    hero.set_level(level);
    hero.set_xp(role.world.random.between(0, role.tables.all().xplimit(level) / 2));
    hero.set_quality(std::clamp(level / levels_per_quality, row.qualitybegin(), row.qualitylimit()));
    hero.set_powerskillid(row.powerfulskillid() + level / levels_per_skill_level);
}

Item make_piece(Role& role, const ItemRow& row, int level) {
    Item piece = role.make_item(row);
    piece.set_lv(level);
    // Adds the growth once for each level above the first: growth 6 at level 10 gives 54. At level
    // 1 this is 0, as make_item sets it.
    piece.set_dv(piece.gv() * (level - 1));
    return piece;
}

void field_team(Role& role, int level, int equipment_quality) {
    const FormationLimits limits = formation_limits(level);
    erase_where(*role.info.mutable_chesses(), [](const Hero& hero) { return !is_leader(hero.id()); });
    // One less than the places, because the leader already has one.
    recruit_companions(role, level, limits.field + limits.reserve - 1);
    form_up(role, limits);
    raise_tactics(role, level);
    // Hero 0 is the leader, so this is the first companion.
    role.info.set_hirechessid(role.info.chesses(1).id());

    const auto pieces = items_of(role.tables, item_type::equipment, equipment_quality, equipment_quality);
    for (Hero& hero : *role.info.mutable_chesses()) {
        // Companions trail the leader by up to a tenth of its level: 0 to 7 at level 70, none
        // below 10.
        const int lag = is_leader(hero.id()) ? 0 : role.world.random.between(0, level / 10);
        raise_hero(role, hero, level - lag);
        // The first piece found for each slot is worn and later ones for it are passed over.
        // Pieces have three quarters of the team's level, at least 1: level 70 gives 52.
        for (const ItemRow* row : pieces)
            if (const int slot = row->vs(equipment_vs::slot_type); !item_at(hero.equiped(), slot))
                fill_slot(*hero.mutable_equiped(), slot, make_piece(role, *row, std::max(level * 3 / 4, 1)));
    }
}

}  // namespace sandbox
