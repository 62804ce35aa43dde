// The formation and its tactics.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

// The reserve column is the last one, so the columns of the field are those below its number.
constexpr int grid_columns = battle::reserve_column + 1;
// At player level 10 the tactics can rise from 19 to 20, but not beyond.
constexpr int tactics_levels_per_level = 2;
// The client may mark a cell with it; it stands for no hero.
constexpr int marker_id = 0;

void set_formation(Player& player, const client_game::SetTactics& request) {
    std::set<int> heroes;
    std::set<std::pair<int, int>> cells;
    // Counts down the places still free, separately for the field and the reserve.
    FormationLimits left = formation_limits(player.level());
    // The editor lets a reserve be dragged onto any free cell of the field.
    if (left.reserve > 0) left.field = battle::grid_rows * battle::reserve_column;
    for (const auto& cell : request.info()) {
        require(cell.row() >= 0 && cell.row() < battle::grid_rows && cell.col() >= 0 &&
                cell.col() < grid_columns);
        // emplace and insert tell whether the value was new, so a cell used twice or a hero placed
        // twice is refused. This runs before the marker is skipped, so the marker can stand in one
        // cell at most.
        require(cells.emplace(cell.row(), cell.col()).second && heroes.insert(cell.chessid()).second);
        if (cell.chessid() == marker_id) continue;
        require(find_hero(player.info, cell.chessid()));
        // Takes one place from the column's own count. With 5 places the fifth hero brings it to 0
        // and passes; a sixth brings it to -1 and is refused.
        require(--(cell.col() == battle::reserve_column ? left.reserve : left.field) >= 0);
    }
    // The leader cannot be left out of the formation, though the reserve will do.
    require(heroes.contains(player.info.mainchessid()));
    *player.info.mutable_tacinfo()->mutable_info() = request.info();
    player.reply();
}

void activate_tactic(Player& player, const client_game::ActiveTactics& request) {
    // Only a tactic the player already has can be made active.
    require(contains(player.info.tacinfo().alltacticids(), request.id()));
    player.info.mutable_tacinfo()->set_activedtacticsid(request.id());
    player.reply(request);
}

void upgrade_tactics(Player& player) {
    client_game::TacticsInfo& tactics = *player.info.mutable_tacinfo();
    const int level = tactics.tacticslevel();
    const auto& costs = player.tables.all().tacticsupgradeitemnum();
    require(level < tactics_levels_per_level * player.level() && level < costs.size());
    // The active tactic must have a row for the next level, which is checked before anything is
    // paid.
    require(player.tables.tactics(tactics.activedtacticsid(), level + 1));
    // The costs are indexed by the level being left: going from 3 to 4 takes costs[3] items.
    player.pay({item_id::tactics_upgrade, costs[level]});
    tactics.set_tacticslevel(level + 1);
    // Called after the new level is set, so that it works from that level.
    open_earned_tactics(player);

    client_game::UpgradeTacticsACK answer;
    answer.set_lv(tactics.tacticslevel());
    player.reply(answer);
}

}  // namespace

void add_formation_commands(Commands& commands) {
    commands.on(GameCommand::set_tactics, set_formation);
    commands.on(GameCommand::active_tactics, activate_tactic);
    commands.on(GameCommand::upgrade_tactics, upgrade_tactics);
}

}  // namespace sandbox
