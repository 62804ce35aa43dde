/*
 * Turns the server's formation message into a grid of hero ids, lets the grid be edited cell by
 * cell, and turns it back into a request. Reads and writes by cell check the position first, so a
 * bad one yields `none` or changes nothing. The row of the active tactic is cached in `meta`, and
 * has to be looked up again whenever the active tactic or the shared level changes.
 */
#include "Classes/model/ChessTactics.h"

#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"

namespace {

// Without the range check, row 3 of column 0 would give 3 + 3 * 0 = 3, which is row 0 of column 1.
int cell_at(int row, int col) {
    constexpr int side = ChessTactics::side;
    return row >= 0 && row < side && col >= 0 && col < side ? row + side * col : ChessTactics::none;
}

}  // namespace

ChessTactics::ChessTactics(const client_game::TacticsInfo& message)
    : actived_tactics_id(message.activedtacticsid()),
      tactics_level(message.tacticslevel()),
      opened_tactics(message.alltacticids().begin(), message.alltacticids().end()) {
    // The grid has no initial values of its own; after this, cells that the message leaves out
    // read as `none`.
    clear();
    _look_up_meta();
    for (const client_game::GridInfo& entry : message.info()) {
        const int cell = cell_at(entry.row(), entry.col());
        if (cell == none) continue;
        grid[cell] = entry.chessid();
        if (entry.chessid() == 0) zero_chess_cell = cell;
    }
}

int ChessTactics::get_chess(int cell) const {
    return has_index(grid, cell) ? grid[cell] : none;
}

int ChessTactics::get_chess(int row, int col) const {
    return get_chess(cell_at(row, col));
}

bool ChessTactics::is_have_chess(int id) const {
    return id != none && std::ranges::find(grid, id) != grid.end();
}

void ChessTactics::set_chess(int cell, int chess_id) {
    if (!has_index(grid, cell)) return;
    // Leaving the old cell first keeps the hero from standing in two places. Another hero in the
    // target cell is overwritten, not swapped.
    _remove(chess_id);
    grid[cell] = chess_id;
}

void ChessTactics::_remove(int chess_id) {
    if (const auto cell = std::ranges::find(grid, chess_id); cell != grid.end()) *cell = none;
}

void ChessTactics::clear() {
    grid.fill(none);
    zero_chess_cell = none;
}

client_game::SetTactics ChessTactics::net_obj() const {
    client_game::SetTactics message;
    for (int cell = 0; cell < cell_count; ++cell) {
        if (grid[cell] == none) continue;
        client_game::GridInfo* entry = message.add_info();
        // The inverse of cell_at: cell 5 gives row 5 % 3 = 2 and column 5 / 3 = 1.
        entry->set_row(cell % side);
        entry->set_col(cell / side);
        entry->set_chessid(grid[cell]);
    }
    return message;
}

void ChessTactics::set_level(int lv) {
    tactics_level = lv;
    _look_up_meta();
}

void ChessTactics::active(int id) {
    actived_tactics_id = id;
    _look_up_meta();
}

void ChessTactics::open_next_tactics() {
    if (opened_tactics.empty()) return;
    // The set is sorted, so its last element is the highest: {1, 2, 4} tries 5 and leaves the gap
    // at 3.
    const int next = *opened_tactics.rbegin() + 1;
    if (MetaData::instance()->get_tactics(next, tactics_level)) opened_tactics.insert(next);
}

void ChessTactics::_look_up_meta() {
    meta = MetaData::instance()->get_tactics(actived_tactics_id, tactics_level);
}
