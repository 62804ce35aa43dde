// The player's formation: which hero stands in which of the nine cells, and the tactic that they fight with.
#pragma once

#include <array>
#include <set>

#include "Classes/data/MetaRows.h"
#include "Classes/model/Messages.h"

class ChessTactics {
public:
    // cell = row + side * column; the last column holds the substitutes.
    static constexpr int side = 3;
    static constexpr int cell_count = side * side;
    static constexpr int first_substitute_cell = 6;
    // No hero, no cell, no active tactic. Hero id 0 is an occupant like any other.
    static constexpr int none = -1;

    explicit ChessTactics(const client_game::TacticsInfo& message);

    // `none` for an empty cell and outside the grid.
    int get_chess(int cell) const;
    int get_chess(int row, int col) const;
    bool is_have_chess(int id) const;
    // Moves the hero to the cell; `none` empties it.
    void set_chess(int cell, int chess_id);
    // Empties the first cell that holds the hero.
    void _remove(int chess_id);
    // Empties every cell.
    void clear();
    client_game::SetTactics net_obj() const;

    int level() const { return tactics_level; }
    void set_level(int lv);
    void active(int id);
    bool is_opened_tactic(int id) const { return opened_tactics.contains(id); }
    // Opens the tactic after the highest open one, if there is one at this level.
    void open_next_tactics();

    int actived_tactics_id;
    int tactics_level;  // shared by all tactics
    std::set<int> opened_tactics;
    std::array<int, cell_count> grid;
    const MetaChessTactics* meta = nullptr;  // of the active tactic at this level; may be null
    int zero_chess_cell = none;              // where hero id 0 stands

private:
    void _look_up_meta();
};
