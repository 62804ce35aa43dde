// The developer panel's cheats.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Roles.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

constexpr int largest_charge = 1'000'000;

// The count must be positive, so this command can add items but never take any away.
void give_item(Player& player, const client_game::TestGetItem& request) {
    require(request.num() > 0);
    player.award({request.itemid(), request.num()});
}

// A hero that is owned already takes the quality.
void give_hero(Player& player, const client_game::TestGetChess& request) {
    const ChessRow& row = required(player.tables.chess(request.chessid()));
    // Quality is a zero-based index, so quality::count itself is already out of range.
    require(request.quality() >= 0 && request.quality() < quality::count);
    // Looking the hero up first keeps a repeated request from adding a duplicate.
    Hero& hero = find_hero(player.info, row.id()) ? player.hero(row.id()) : add_hero(player, row, 0);
    hero.set_quality(request.quality());
    // The news is built after set_quality(), so that it shows the hero as it now stands.
    client_game::ChessAddInform news;
    *news.mutable_c() = presented(player.tables, player.saved, hero);
    player.push(GameCommand::chess_add, news);
}

void end_truces(Player& player) {
    // The loop reads through a const view and calls edit() just for the roles that hold a truce.
    for (const auto& [id, role] : player.world.roles.all())
        if (role.has_truce_ends_at()) player.world.roles.edit(id).clear_truce_ends_at();
}

// No push carries stage records: the client sees them at its next log-on.
void pass_stages(Player& player) {
    // Each stage gets its stars at easy; this loop records nothing for other difficulties.
    for (const StageRow& stage : player.tables.all().pvescene())
        record_stars(player.info, stage.id(), difficulty::easy, max_stage_stars);
}

void charge(Player& player, const client_game::TestCharge& request) {
    require(request.gold() > 0 && request.gold() <= largest_charge);
    // The total is read before record_charge() runs, so the gift depends on what was charged
    // before this request.
    if (player.info.sumcharge() == 0) player.mail("", {{item_id::first_charge_gift, 1}}, MailKind::one_item);
    player.gain(Number::gold, request.gold());
    record_charge(player, request.gold());
}

}  // namespace

void add_test_commands(Commands& commands) {
    commands.on(GameCommand::test_get_item, give_item);
    commands.on(GameCommand::test_get_chess, give_hero);
    commands.on(GameCommand::test_reset_rob_cd, end_truces);
    commands.on(GameCommand::test_pass_pve, pass_stages);
    commands.on(GameCommand::test_charge, charge);
}

}  // namespace sandbox
