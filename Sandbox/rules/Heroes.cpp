/*
 * Turns a hero's stored level, experience, training and equipment into the numbers that battles
 * and the client need, and changes them as the hero grows. Experience is kept as a level plus the
 * rest within it: total_xp() flattens the pair into one sum, and add_xp() splits a new sum again.
 * Attributes are derived afresh from the tables whenever they are asked for, own_attributes()
 * covering growth and training and unit_of() putting equipment on top. side_of() then gathers the
 * units that stand in the formation.
 */
#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

constexpr int hero_bag_slots = 6;
constexpr int hire_price_step = 100;
constexpr int levels_per_tactic = 10;

// xplimit is indexed by level and its entry 0 takes no part in the sums here, so the last index is
// the highest level.
int top_level(const Tables& tables) {
    return tables.all().xplimit_size() - 1;
}

// Adds up the limits of the levels already passed: xplimit(1) + xplimit(2) for level 3. One level
// past the top is a useful argument, as it includes the top level's own limit; anything higher
// gives the same sum.
std::int64_t xp_to_reach(const Tables& tables, int level) {
    std::int64_t sum = 0;
    for (int passed = 1; passed < level && passed <= top_level(tables); ++passed)
        sum += tables.all().xplimit(passed);
    return sum;
}

void add_piece(const Tables& tables, const Item& piece, battle::Attributes& attributes) {
    const ItemRow& row = required(tables.item(piece.metaid()));
    attributes.add(slot_type::raised_attribute(row.vs(equipment_vs::slot_type)),
                   row.vs(equipment_vs::base_value) + piece.dv());
    // A gem id that has no row adds nothing.
    for (const int gem_id : piece.enhance())
        if (const ItemRow* gem = tables.item(gem_id))
            attributes.add(gem->vs(gem_vs::attribute), gem->vs(gem_vs::value));
}

}  // namespace

const Hero* find_hero(const RoleInfo& info, int hero_id) {
    return find_by(info.chesses(), &Hero::id, hero_id);
}

int level_of(const RoleInfo& info) {
    return required(find_hero(info, info.mainchessid())).level();
}

// The attributes come last because they are worked out from the id, level and quality set before.
// The hero is appended without a search for one of the same id, so the caller has to know that the
// role lacks it.
Hero& add_hero(Role& role, const ChessRow& row, int quality) {
    Hero& hero = *role.info.add_chesses();
    hero.set_id(row.id());
    hero.set_level(1);
    hero.set_xp(0);
    hero.set_quality(quality);
    hero.set_powerskillid(row.powerfulskillid());
    // No message tells the client of a new price, so it depends on nothing that changes.
    hero.set_hiremoneycost(hire_price_step * (row.qualitybegin() + 1));
    hero.mutable_equiped()->set_size(hero_bag_slots);
    *hero.mutable_attr() = own_attributes(role.tables, role.saved, hero).message();
    return hero;
}

std::int64_t total_xp(const Tables& tables, const Hero& hero) {
    return xp_to_reach(tables, hero.level()) + hero.xp();
}

// The cap lies one point short of the level after the last one allowed. With limits of 100 and 200
// for levels 1 and 2 and a leader at level 2, another hero may hold 100 + 200 - 1 = 299, so one at
// level 1 with 40 has room for 259. A hero already past its cap gets 0, not a negative room that
// would take experience away.
std::int64_t room_for_xp(const Role& role, const Hero& hero) {
    const int last_level = hero.id() == role.info.mainchessid() ? top_level(role.tables) : role.level();
    return std::max<std::int64_t>(xp_to_reach(role.tables, last_level + 1) - 1 - total_xp(role.tables, hero),
                                  0);
}

// Rebuilds level and rest from the whole sum, which lets one loop serve gains and losses alike. If
// level 1 takes 100, a hero there with 40 that gains 100 has 140 and ends at level 2 with 40. The
// stored attributes are left as they were, so readers derive them anew.
void add_xp(Role& role, Hero& hero, std::int64_t amount) {
    std::int64_t rest = total_xp(role.tables, hero) + std::min(amount, room_for_xp(role, hero));
    const auto& limits = role.tables.all().xplimit();
    int level = 1;
    // Stops at the top level even if the rest would pay for another, since there is no limit to
    // read beyond it.
    for (; level < top_level(role.tables) && rest >= limits[level]; ++level) rest -= limits[level];
    hero.set_level(level);
    hero.set_xp(static_cast<int>(rest));
}

battle::Attributes own_attributes(const Tables& tables, const saved::Role& owner, const Hero& hero) {
    auto attributes =
        battle::base_attributes(required(tables.chess(hero.id())), hero.level(), hero.quality());
    // Training is kept with the owner under the hero's id, not in the hero. One that was not
    // trained has no entry and keeps its base attributes.
    if (const auto found = owner.trained().find(hero.id()); found != owner.trained().end())
        for (const auto& [attribute, gain] : found->second.gains()) attributes.add(attribute, gain);
    return attributes;
}

// Takes the hero by value, so the fresh attributes go into the copy and the saved hero stays
// untouched.
Hero presented(const Tables& tables, const saved::Role& owner, Hero hero) {
    *hero.mutable_attr() = own_attributes(tables, owner, hero).message();
    return hero;
}

// A leader at level 27 has 3 + 1 + 1 = 5 places in the field and 1 in reserve; from level 40 on it
// is 5 and 3.
FormationLimits formation_limits(int leader_level) {
    const auto reached = [&](int level) { return leader_level >= level ? 1 : 0; };
    return {.field = 3 + reached(10) + reached(20), .reserve = reached(25) + reached(30) + reached(40)};
}

// Appends a cell without looking at the limits, at the cell's other occupants or at a place that
// the hero already has.
void place_hero(RoleInfo& info, int hero_id, int row, int col) {
    client_game::GridInfo& cell = *info.mutable_tacinfo()->add_info();
    cell.set_chessid(hero_id);
    cell.set_row(row);
    cell.set_col(col);
}

// Ids run on from first_tactic without gaps, so the number already open gives the next id. At
// tactics level 25 with one open, 25 >= 10 opens the second and 25 >= 20 the third, and 25 < 30
// ends the loop. It also ends at the first tactic without a row for the present level.
void open_earned_tactics(Role& role) {
    client_game::TacticsInfo& tactics = *role.info.mutable_tacinfo();
    while (tactics.tacticslevel() >= levels_per_tactic * tactics.alltacticids_size()) {
        const int next = first_tactic + tactics.alltacticids_size();
        if (!role.tables.tactics(next, tactics.tacticslevel())) return;
        tactics.add_alltacticids(next);
    }
}

battle::Unit unit_of(const Tables& tables, const saved::Role& owner, const Hero& hero) {
    battle::Unit unit{.hero_id = hero.id(),
                      .quality = hero.quality(),
                      .skill_id = hero.powerskillid(),
                      .attributes = own_attributes(tables, owner, hero)};
    // Equipment is added here and not in own_attributes(), whose result also goes to the client.
    // Each listed slot must hold an item that the tables know.
    for (const auto& slot : hero.equiped().content()) {
        add_piece(tables, slot.iteminfo(), unit.attributes);
        unit.worn_item_ids.push_back(slot.iteminfo().metaid());
    }
    return unit;
}

battle::Side side_of(const Tables& tables, const saved::Role& role) {
    const client_game::TacticsInfo& tactics = role.info().tacinfo();
    battle::Side side{.owner_id = role.info().id(),
                      .tactic_id = tactics.activedtacticsid(),
                      .tactic_level = tactics.tacticslevel()};
    for (const auto& cell : tactics.info()) {
        const Hero* hero = find_hero(role.info(), cell.chessid());
        // A cell naming a hero that the role does not have yields no unit, so a side can be
        // smaller than its formation.
        if (!hero) continue;
        battle::Unit& unit = side.units.emplace_back(unit_of(tables, role, *hero));
        unit.row = cell.row();
        unit.col = cell.col();
    }
    return side;
}

}  // namespace sandbox
