/*
 * Turns a side's units into fighters and answers who stands where and whom an attack reaches. The
 * constructor adds the bonuses to a copy of each unit before enlist() makes the fighter. Targets
 * are handed out as pointers into the deque, which later enlisting leaves valid.
 */
#include "Sandbox/battle/Army.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox::battle {
namespace {

// Fighters are numbered upwards from here, so the third on the right is 103. The two ranges stay
// apart while the left enlists at most 100.
constexpr int first_left_id = 1;
constexpr int first_right_id = 101;

bool in_grid(const Unit& unit) {
    return unit.row >= 0 && unit.row < grid_rows && unit.col >= front_column && unit.col <= reserve_column;
}

void add_bonds(const Tables& tables, const Side& side, Unit& unit) {
    const auto present = [&](int hero) { return std::ranges::count(side.units, hero, &Unit::hero_id) > 0; };
    for (const auto& bond : tables.all().chessconnection()) {
        // Each hero that the bond lists has to be on the side; for the equipment below, one worn
        // item is enough.
        if (bond.id() == unit.hero_id && std::ranges::all_of(bond.chessids(), present)) {
            unit.attributes.raise(bond.attrtype(), bond.v());
        }
    }
    for (const auto& bond : tables.all().chessequip()) {
        if (bond.chessid() == unit.hero_id && std::ranges::count(unit.worn_item_ids, bond.itemid()) > 0) {
            unit.attributes.raise(bond.attrtype(), bond.v());
        }
    }
}

}  // namespace

// `tactic` is declared before the guardian skill and the energy, which both depend on it. Without
// a row for the tactic they are null and 0.
Army::Army(const Tables& tables, const Side& side, bool left)
    : owner_id(side.owner_id),
      left(left),
      tactic(tables.tactics(side.tactic_id, side.tactic_level)),
      guardian_skill(tactic ? tables.active_skill(side.tactic_id) : nullptr),
      energy(tactic ? tactic->inittacpoints() : 0) {
    for (Unit unit : side.units) {
        const ChessRow* hero = tables.chess(unit.hero_id);
        // A unit that is left out uses up no id.
        if (!hero || !in_grid(unit)) continue;
        add_bonds(tables, side, unit);
        if (tactic) {
            unit.attributes.add(tactic->attrtype0(), tactic->value0());
            unit.attributes.add(tactic->attrtype1(), tactic->value1());
        }
        enlist(*hero, tables.active_skill(unit.skill_id), unit);
    }
}

std::vector<Fighter*> Army::field() {
    std::vector<Fighter*> result;
    for (Fighter& fighter : _fighters) {
        if (fighter.on_field()) result.push_back(&fighter);
    }
    return result;
}

bool Army::defeated() const {
    // Asks who is alive, not who is on the field, so a living fighter off the field still staves
    // off defeat. An army with no fighters is defeated.
    return std::ranges::none_of(_fighters, &Fighter::alive);
}

bool Army::vacant(Cell cell) const {
    // The dead do not hold their cells.
    return std::ranges::none_of(_fighters,
                                [&](const Fighter& other) { return other.alive() && other.cell == cell; });
}

std::optional<Cell> Army::gap_in_front() const {
    // The middle row is tried first.
    for (const int row : {1, 0, 2}) {
        if (const Cell cell{row, front_column}; vacant(cell)) return cell;
    }
    return std::nullopt;
}

std::vector<Fighter*> Army::within(Reach reach, int from_row) {
    std::vector<Fighter*> targets = field();
    if (targets.empty()) return targets;
    // Column counts before distance in rows, so a fighter in front precedes one behind in the
    // attacker's own row. From row 1, fighters of one column in rows 0 and 2 tie, and the one
    // enlisted earlier comes first.
    std::ranges::stable_sort(targets, {}, [&](const Fighter* fighter) {
        return std::pair(fighter->cell.col, std::abs(fighter->cell.row - from_row));
    });
    const Cell nearest = targets.front()->cell;
    const Cell farthest = targets.back()->cell;
    const auto keep = [&](int Cell::*axis, Cell like) {
        std::erase_if(targets, [&](const Fighter* fighter) { return fighter->cell.*axis != like.*axis; });
        return targets;
    };
    switch (reach) {
        case Reach::all: return targets;
        case Reach::front: return keep(&Cell::col, nearest);
        case Reach::back: return keep(&Cell::col, farthest);
        // The row is that of the nearest target, which need not be the attacker's own.
        case Reach::row: return keep(&Cell::row, nearest);
        // Of equally weak fighters this takes the first, which is the nearest by the sorting
        // above.
        case Reach::weakest: return {*std::ranges::min_element(targets, {}, &Fighter::hp_percent)};
        case Reach::one: break;
    }
    return {targets.front()};
}

Fighter& Army::enlist(const ChessRow& hero, const ActiveSkillRow* skill, const Unit& unit) {
    // The id comes from the number enlisted so far, so the fallen have to stay in the deque or an
    // id would be given twice.
    const int id = (left ? first_left_id : first_right_id) + static_cast<int>(_fighters.size());
    return _fighters.emplace_back(id, hero, skill, unit);
}

void Army::describe(const Fighter& fighter, Record::UnitInfo& info) const {
    info.set_id(fighter.id);
    info.set_chessid(fighter.hero.id());
    info.set_ownerid(owner_id);
    info.set_hp(fighter.hp());
    info.mutable_loc()->set_row(fighter.cell.row);
    info.mutable_loc()->set_col(fighter.cell.col);
}

}  // namespace sandbox::battle
