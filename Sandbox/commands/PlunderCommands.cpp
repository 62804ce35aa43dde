// Plunder: finding victims, attacking, striking back and replaying.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Society.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

using client_game::Id;
using client_game::RobRecord;

// How many candidates are kept, from which the offered ones are drawn at random.
constexpr std::size_t considered_victims = 9;
constexpr int offered_victims = 3;

// The truce is over in the very second of truce_ends_at.
bool is_in_truce(const Player& player, const saved::Role& victim) {
    return player.world.now().seconds < victim.truce_ends_at();
}

void list_victims(Player& player) {
    // All peers are fetched and those in truce removed before the list is cut to nine. Cutting
    // first could leave few or none to offer.
    auto victims = peers_of(player, player.world.roles.all().size());
    std::erase_if(victims, [&](const saved::Role* victim) { return is_in_truce(player, *victim); });
    // Without the minimum, resize would fill a shorter list with null pointers, which are
    // dereferenced below.
    victims.resize(std::min(victims.size(), considered_victims));

    client_game::PlayerForRob list;
    for (const saved::Role* victim : player.world.random.sample(victims, offered_victims)) {
        auto& entry = *list.add_info();
        *entry.mutable_info() = brief_of(player.world, *victim);
        // The prize depends on the level of the player who asks, so two players can see different
        // sums for one victim.
        entry.set_money(plunder_prize(*victim, player.level()));
        for (const auto& cell : victim->info().tacinfo().info()) {
            const Hero* hero = find_hero(victim->info(), cell.chessid());
            // Shows only heroes on the field: cells that match no hero of the victim and those in
            // reserve are skipped.
            if (!hero || cell.col() == battle::reserve_column) continue;
            client_game::ChessInfo& brief = *entry.add_ci();
            brief.set_id(hero->id());
            brief.set_qty(hero->quality());
            brief.set_lv(hero->level());
        }
    }
    player.reply(list);
}

void attack(Player& player, const Id& request) {
    require(has_cleared(player.info, gate::plunder) && request.id() != player.id());
    // Tested again although the list leaves out victims in truce, since a truce may have begun
    // after the list was sent.
    require(!is_in_truce(player, required(player.world.roles.find(request.id()))), Fail::has_been_attacked);
    // The vigor and the deed are counted before the fight, so they do not depend on how it ends.
    player.pay(Number::vigor, 1);
    count_deed(player, Deed::plunder);
    Role victim(player.world, request.id());
    player.reply(plunder(player, victim, false));
}

// Searches only the player's own records, so nobody can strike back or replay by the id of
// another's record.
RobRecord& record_of(Player& player, const Id& request) {
    return required(find_by(*player.info.mutable_robrecords(), &RobRecord::id, request.id()));
}

// Once for each loss. It costs no vigor and honors no truce.
void strike_back(Player& player, const Id& request) {
    RobRecord& record = record_of(player, request);
    require(record.robback());
    // Cleared before the fight, so the chance is used up whether it is won or lost, and a repeated
    // request is refused.
    record.set_robback(false);
    count_deed(player, Deed::plunder);
    Role victim(player.world, record.attackid());
    player.reply(plunder(player, victim, true));
}

void replay(Player& player, const Id& request) {
    // The replay is stored under the id of the record. One that is no longer kept is refused by
    // required.
    client_game::RobPvpACK answer;
    *answer.mutable_process() =
        required(player.world.replays.find(record_of(player, request).id())).process();
    player.reply(answer);
}

}  // namespace

void add_plunder_commands(Commands& commands) {
    commands.on(GameCommand::players_for_rob, list_victims);
    commands.on(GameCommand::rob, attack);
    commands.on(GameCommand::rob_back, strike_back);
    commands.on(GameCommand::rob_replay, replay);
}

}  // namespace sandbox
