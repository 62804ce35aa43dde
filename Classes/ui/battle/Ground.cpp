/*
 * Turns cells into points on the screen and ids into units, and passes the states of a round on to
 * those units. Heroes live in a map by id, while the two commanders have pointers of their own and
 * answer to reserved ids. Lookups lend plain pointers, which hold good while the ground or the
 * stage keeps the unit. The lists of units are made afresh from the map at each call, in the order
 * of the ids.
 */
#include "Classes/ui/battle/Ground.h"

#include "Classes/data/Lookup.h"
#include "Classes/ui/battle/FightUnit.h"
#include "Classes/ui/battle/KeyframeActions.h"
#include "Shared/ReservedIds.h"

namespace {

// Columns run away from the foe. Each row down also shifts 44 points that way, which slants the
// formation.
constexpr float column_step = 135;
constexpr Vec2 row_step{44, 102};
// Substitutes wait this far outside the screen.
constexpr float wings = 100;

}  // namespace

// Column 1, row 2 lies at (299 - 223, 303 - 204) = (76, 99) on the left, and at (884, 99) on the
// right. Substitutes keep their row's height but take their x from the screen's edge.
Vec2 Ground::convert_pos(int col, int row, bool left) {
    const Vec2 origin = left ? l_00 : r_00;
    const float y = origin.y - row_step.y * row;
    if (col == substitute_column) return {left ? -wings : design_size.width + wings, y};
    return {origin.x - facing(left) * (column_step * col + row_step.x * row), y};
}

Ground::Cell Ground::cell_at(const FightRecord::UnitLoc& place) {
    // Column 5, row -1 becomes column 2, row 0. Callers may thus use the row as an index below
    // `rows`.
    const Cell cell{std::clamp(place.col(), front_column, substitute_column),
                    std::clamp(place.row(), 0, rows - 1)};
    if (cell.col != place.col() || cell.row != place.row()) {
        engine::log::warning("the battle ground has no column ", place.col(), ", row ", place.row());
    }
    return cell;
}

std::shared_ptr<FightUnit> Ground::add(const FightRecord::UnitInfo& info) {
    // The right side of the assignment runs first, so the map does not hold the new unit while its
    // constructor runs.
    return _units[info.id()] = make<FightUnit>(info, *this);
}

std::shared_ptr<Node> Ground::add_hp_node(int id) {
    return _hp_nodes[id] = make<Node>();
}

std::shared_ptr<FightUnit> Ground::add_placeholder(bool left, const std::string& owner_id) {
    // A reference to the member itself, so that the assignment below fills it. Once the commander
    // exists, owner_id is not looked at.
    std::shared_ptr<FightUnit>& commander = left ? _left_placeholder : _right_placeholder;
    if (!commander) commander = make<FightUnit>(*this, owner_id, left);
    return commander;
}

// The commanders' ids come first, as they are not in the map. Before add_placeholder() they give
// null without a warning.
FightUnit* Ground::get(int id) const {
    if (id == left_commander_id) return _left_placeholder.get();
    if (id == right_commander_id) return _right_placeholder.get();
    return get_hero(id);
}

FightUnit* Ground::get_hero(int id) const {
    FightUnit* const hero = value_or_empty(_units, id).get();
    if (!hero) engine::log::warning("the battle ground has no unit ", id);
    return hero;
}

void Ground::clean() {
    // Each member is emptied before its nodes are removed. Whatever remove() sets off, such as a
    // call of del(), can't then disturb the map that is being walked.
    for (const auto& commander :
         {std::exchange(_left_placeholder, {}), std::exchange(_right_placeholder, {})}) {
        if (commander) commander->remove();
    }
    for (const auto& [id, unit] : std::exchange(_units, {})) unit->remove();
    for (const auto& [id, node] : std::exchange(_hp_nodes, {})) node->remove();
}

void Ground::round_begin(const FightRecord::Round& round) const {
    for (const FightRecord::State& state : round.begin()) {
        engine::log::debug("round start, id: ", state.id());
        apply(state, 0);
    }
}

void Ground::round_end(const FightRecord::Round& round) const {
    for (const FightRecord::State& state : round.end()) apply(state, 0);
}

void Ground::apply(const FightRecord::State& state, float delay) const {
    if (FightUnit* const unit = get(state.id())) unit->apply(state, delay);
}

// The map is in order of id, so this is the side's substitute with the lowest id, whatever its
// row.
FightUnit* Ground::first_sub(bool left) const {
    for (const auto& [id, unit] : _units) {
        if (unit->is_left() == left && unit->is_substitute()) return unit.get();
    }
    return nullptr;
}

std::vector<FightUnit*> Ground::units_without_backup() const {
    std::vector<FightUnit*> field;
    for (const auto& [id, unit] : _units) {
        if (!unit->is_substitute()) field.push_back(unit.get());
    }
    return field;
}

std::vector<FightUnit*> Ground::units_without_backup(bool left) const {
    std::vector<FightUnit*> field = units_without_backup();
    std::erase_if(field, [left](const FightUnit* unit) { return unit->is_left() != left; });
    return field;
}

// Both commanders must have been made, since placeholder() follows its pointer unchecked. After
// clean() this can't be asked until they are made again.
bool Ground::is_anyone_in_action() const {
    return placeholder(true).in_action() || placeholder(false).in_action() ||
           std::ranges::any_of(_units, [](const auto& entry) { return entry.second->in_action(); });
}
