// The bookkeeping of the battle field: where the cells are, and which unit goes by which id. It makes the
// units; the battle screen puts them on the stage.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Classes/ui/battle/FightRecord.h"
#include "Classes/ui/kit/Ui.h"

class FightUI;
class FightUnit;

class Ground {
public:
    static constexpr int rows = 3;
    static constexpr int front_column = 0;
    static constexpr int back_column = 1;
    static constexpr int substitute_column = 2;

    struct Cell {
        int col = 0;
        int row = 0;
    };

    // Column 0, row 0 of either side.
    static constexpr Vec2 l_00{299, 303};
    static constexpr Vec2 r_00{661, 303};
    // Where an effect that covers a whole side plays.
    static constexpr Vec2 single_play_point_l{480, 320};
    static constexpr Vec2 single_play_point_r{480, 320};

    static Vec2 convert_pos(int col, int row, bool left);
    static Vec2 single_play_point(bool left) { return left ? single_play_point_l : single_play_point_r; }
    // A place outside the grid is logged, and gives the nearest cell.
    static Cell cell_at(const FightRecord::UnitLoc& place);

    explicit Ground(FightUI& screen) : _screen(screen) {}

    FightUI& screen() const { return _screen; }

    // Each takes the place of whatever had the id before.
    std::shared_ptr<FightUnit> add(const FightRecord::UnitInfo& info);
    std::shared_ptr<Node> add_hp_node(int id);
    // The side's commander. The first call makes it.
    std::shared_ptr<FightUnit> add_placeholder(bool left, const std::string& owner_id);

    // An id that is not on the ground is logged, and gives none. get() knows the commanders too.
    FightUnit* get(int id) const;
    FightUnit* get_hero(int id) const;
    FightUnit& placeholder(bool left) const { return *(left ? _left_placeholder : _right_placeholder); }
    // The node on which a hero's numbers float. It outlives the hero.
    Node& get_hp_node(int id) const { return *_hp_nodes.at(id); }

    // Forgets a hero, who leaves the stage by itself.
    void del(int id) { _units.erase(id); }
    // Takes everything off the stage and forgets it.
    void clean();

    void round_begin(const FightRecord::Round& round) const;
    void round_end(const FightRecord::Round& round) const;
    // Hands a state's additions to its unit.
    void apply(const FightRecord::State& state, float delay) const;

    // The heroes who have not fallen, by id.
    const std::map<int, std::shared_ptr<FightUnit>>& units() const { return _units; }
    FightUnit* first_sub(bool left) const;
    std::vector<FightUnit*> units_without_backup() const;
    std::vector<FightUnit*> units_without_backup(bool left) const;
    bool is_anyone_in_action() const;

private:
    FightUI& _screen;
    std::shared_ptr<FightUnit> _left_placeholder;
    std::shared_ptr<FightUnit> _right_placeholder;
    std::map<int, std::shared_ptr<FightUnit>> _units;
    std::map<int, std::shared_ptr<Node>> _hp_nodes;
};
