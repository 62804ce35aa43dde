/*
 * Fills the cells of the fallen from the reserve column. send_in_reserves walks the army's
 * fighters, claims one cell for each who still waits in that column and lets it step in, which
 * strengthens the allies on the field and adds an entry to the round's record. The walk ends at
 * the first reserve for whom no cell is found.
 */
#include "Sandbox/battle/Reserves.h"

#include <algorithm>

namespace sandbox::battle {
namespace {

enum class AttackType { warrior, ranger, mystic };

struct Bonus {
    Attribute attribute;
    int points;
};

// The heroes' `soulText` promises these figures.
Bonus bonus_of(const Fighter& reserve) {
    switch (static_cast<AttackType>(reserve.hero.attacktype())) {
        case AttackType::warrior: return {Attribute::defense, percent_of(reserve.attributes.defense, 30)};
        case AttackType::ranger: return {Attribute::attack, percent_of(reserve.attributes.attack, 10)};
        case AttackType::mystic: break;
    }
    // Mystics and attack types outside the enum both end here.
    return {Attribute::hp, percent_of(reserve.attributes.hp, 20)};
}

// Takes the cell for good, so that one loss brings in one reserve.
std::optional<Cell> claim_cell(Army& army) {
    for (Fighter& fighter : army.fighters()) {
        if (fighter.alive() || fighter.summoned || fighter.replaced || !army.vacant(fighter.cell)) continue;
        fighter.replaced = true;
        return fighter.cell;
    }
    // With no loss left to replace, a reserve still gets a cell if the field is empty.
    return army.field().empty() ? army.gap_in_front() : std::nullopt;
}

void step_in(Army& army, Fighter& reserve, Cell cell, Record::CandidateShow& show) {
    const auto [attribute, points] = bonus_of(reserve);
    show.set_id(reserve.id);
    show.mutable_newpos()->set_row(cell.row);
    show.mutable_newpos()->set_col(cell.col);
    show.set_attr(static_cast<int>(attribute));
    show.set_point(points);
    show.set_adnimationid(attribute == Attribute::hp ? animation::healing : animation::blessing);
    for (Fighter* ally : army.field()) {
        show.add_ts(ally->id);
        if (attribute == Attribute::hp) {
            ally->heal(points);
        } else {
            ally->attributes.add(static_cast<int>(attribute), points);
        }
    }
    // Set last, so that the newcomer is not among the allies it has just strengthened. Leaving the
    // reserve column also keeps it from being sent in again.
    reserve.cell = cell;
}

}  // namespace

void send_in_reserves(Army& army, Record::Round& round) {
    for (Fighter& reserve : army.fighters()) {
        if (reserve.cell.col != reserve_column) continue;
        const std::optional<Cell> cell = claim_cell(army);
        if (!cell) return;
        step_in(army, reserve, *cell, *round.add_candi());
    }
}

}  // namespace sandbox::battle
