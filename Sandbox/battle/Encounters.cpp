/*
 * Builds the enemy sides from the tables. The three public functions each work out a level and set
 * up a Lineup with it; they add a chief first and, except for the world boss, fill the side with
 * escorts. Lineup chooses a free cell for each hero and scales its bare attributes by the gear
 * expected at that level and by its Might. The chief must go in first, as it takes the best cell
 * and counts towards the size that fill() aims for.
 */
#include "Sandbox/battle/Encounters.h"

#include <algorithm>
#include <array>

#include "Sandbox/battle/Fighter.h"
#include "Shared/ReservedIds.h"

namespace sandbox::battle {
namespace {

// The numbers in the stage table are cast to this type, so the order of the names must stay.
enum class StageType { ordinary, elite, boss };

constexpr int warrior = 0;
constexpr int world_boss_id = 1115;
constexpr int first_monster_id = 1101;
constexpr int levels_a_stage_difficulty = 12;
constexpr int levels_a_skill_level = 20;
constexpr int highest_skill_level = 5;
constexpr int floors_a_difficulty_id = 10'000;

// How strong an enemy is, in percent of a bare hero of its level.
struct Might {
    int hp = 100;
    int attack = 100;
};

// Enemies wear nothing, so this stands for the equipment, ranks and guardian that a player has by that level.
int expected_gear_percent(int level) {
    // Two points a level up to 40 and one beyond: level 10 gives 75 percent, level 50 gives 55 +
    // 80 + 10 = 145.
    return 55 + 2 * std::min(level, 40) + std::max(level - 40, 0);
}

// From two up to a full field and one reserve.
int enemies_at(int level) {
    constexpr std::array one_more_at = {2, 6, 14, 24, 36};
    // Each threshold counts from its own level on: level 14 has reached three of them and gets 5
    // enemies, level 36 gets 7.
    return 2 + static_cast<int>(std::ranges::count_if(one_more_at, [&](int from) { return level >= from; }));
}

class Lineup {
public:
    Lineup(const Tables& tables, int level) : _tables(tables), _level(level) {
        _side.owner_id = no_tactics_owner_id;
    }

    // Warriors take the front and the others the back, from the middle row outwards.
    void add(int hero_id, Might might = {}) {
        const ChessRow* hero = _tables.chess(hero_id);
        if (!hero) return;
        const bool fights_in_front = hero->attacktype() == warrior;
        // A full column spills over into the other one and then into the reserve. Once all nine
        // cells are taken, the hero is left out.
        for (const int col : {fights_in_front ? front_column : back_column,
                              fights_in_front ? back_column : front_column, reserve_column}) {
            for (const int row : {1, 0, 2}) {
                if (_taken(row, col)) continue;
                _side.units.push_back(_unit(*hero, row, col, might));
                return;
            }
        }
    }

    // Adds heroes of `pool` in turn, from its entry `first`, until the side numbers `size`.
    void fill(const std::vector<int>& pool, int first, int size) {
        if (pool.empty()) return;
        for (int i = static_cast<int>(_side.units.size()); i < size; ++i) {
            // The count goes on even when add() finds no such hero, so the loop ends but the side
            // may stay smaller. With one unit present, `first` 3 and a pool of 5, it begins at
            // entry 4. The index must not be negative, because it is cast to an unsigned type.
            add(pool[static_cast<std::size_t>(first + i) % pool.size()]);
        }
    }

    Side side() && { return std::move(_side); }

private:
    bool _taken(int row, int col) const {
        return std::ranges::any_of(_side.units,
                                   [&](const Unit& unit) { return unit.row == row && unit.col == col; });
    }

    Unit _unit(const ChessRow& hero, int row, int col, Might might) const {
        const int gear = expected_gear_percent(_level);
        // Two lives must not make an enemy twice the work.
        if (static_cast<Talent>(hero.race()) == Talent::rebirth) might.hp = percent_of(might.hp, 60);

        Unit unit;
        unit.hero_id = hero.id();
        unit.row = row;
        unit.col = col;
        unit.quality = hero.qualitybegin();
        unit.skill_id =
            hero.powerfulskillid() + std::min(_level / levels_a_skill_level, highest_skill_level - 1);
        unit.attributes = base_attributes(hero, _level, unit.quality);
        // The percentages apply one after the other: 200 health with gear 75 and might 120 becomes
        // 150 and then 180.
        unit.attributes.hp = percent_of(percent_of(unit.attributes.hp, gear), might.hp);
        unit.attributes.attack = percent_of(percent_of(unit.attributes.attack, gear), might.attack);
        unit.attributes.speed += 2 * _level;
        return unit;
    }

    const Tables& _tables;
    int _level;
    Side _side;
};

Might chief_might(StageType type) {
    switch (type) {
        case StageType::boss: return {.hp = 260, .attack = 120};
        case StageType::elite: return {.hp = 170, .attack = 100};
        case StageType::ordinary: break;
    }
    // Also covers a type from the table that has no name here.
    return {.hp = 120, .attack = 100};
}

}  // namespace

Side stage_side(const Tables& tables, const StageRow& stage, int difficulty) {
    std::vector<int> escorts;
    for (const StageRow& other : tables.all().pvescene()) {
        const bool ordinary = static_cast<StageType>(other.type()) == StageType::ordinary;
        // The pool is made of the chiefs of the ordinary stages with the same bigid, this stage's
        // own included if it is ordinary.
        if (ordinary && other.bigid() == stage.bigid()) escorts.push_back(other.icon());
    }
    const int level = stage.recommendlv() + levels_a_stage_difficulty * difficulty;
    const auto type = static_cast<StageType>(stage.type());
    Lineup lineup(tables, level);
    lineup.add(stage.icon(), chief_might(type));
    // The stage's id shifts the start, so neighbouring stages get different escorts. A boss has
    // one companion fewer: level 34 means 6 enemies, but 5 with a boss.
    lineup.fill(escorts, stage.id() - 1, enemies_at(level) - (type == StageType::boss ? 1 : 0));
    return std::move(lineup).side();
}

Side trial_side(const Tables& tables, const TrialRow& floor) {
    std::vector<int> escorts;
    for (const ChessRow& hero : tables.all().chess()) {
        if (hero.id() < first_monster_id && hero.id() < floor.icon()) escorts.push_back(hero.id());
    }
    // A chief with no hero below it is accompanied by copies of itself, since fill() adds nothing
    // from an empty pool.
    if (escorts.empty()) escorts.push_back(floor.icon());
    const int number = floor.id() % floors_a_difficulty_id;
    // Multiplying first keeps the half steps: floor 7 at difficulty 2 gives 14 + 10 + 10 = 34.
    const int level = 14 + number * 3 / 2 + 5 * floor.difficult();
    Lineup lineup(tables, level);
    lineup.add(floor.icon(), chief_might(StageType::ordinary));
    lineup.fill(escorts, 3 * number, enemies_at(level));
    return std::move(lineup).side();
}

Side world_boss_side(const Tables& tables, int challenger_level) {
    Lineup lineup(tables, challenger_level);
    lineup.add(world_boss_id, {.hp = 4000, .attack = 200});
    return std::move(lineup).side();
}

}  // namespace sandbox::battle
