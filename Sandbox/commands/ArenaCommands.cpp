// The arena: one ladder of all roles. Its list counts ranks from 1, a fight's answer from 0.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Society.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

using client_game::Id;

constexpr int champions = 10;
constexpr int honor_of_a_win = 20, honor_of_a_loss = 5;
// The places of the offered opponents, counted upwards; near the top, those below fill in.
constexpr std::array opponent_distances = {5, 3, 1, 2, -1, -2, -3};
constexpr int offered_opponents = 3;

// Takes a rank counted from 0, as the ladder is indexed, and writes it counted from 1.
void describe_place(const World& world, int rank, client_game::PlayerRankInfo& place) {
    place.set_rank(rank + 1);
    *place.mutable_i() = brief_of(world, required(world.roles.find(world.realm().ladder(rank))));
}

void list_ladder(Player& player) {
    const int length = player.world.realm().ladder_size();
    const int own_rank = arena_rank(player.world, player.id());
    client_game::GetRankInfo list;
    list.set_selfrank(own_rank + 1);
    list.set_valueadd(daily_honor(own_rank));
    for (int rank = 0; rank < std::min(champions, length); ++rank)
        describe_place(player.world, rank, *list.add_top10());
    // Walks the distances in order until three opponents are found. From rank 10, counted from 0,
    // these are 5, 7 and 9. From rank 2, the distances 5 and 3 fall off the top, and 1, 0 and 3
    // are offered. No distance is 0, so players are not offered themselves.
    for (const int distance : opponent_distances) {
        const int rank = own_rank - distance;
        if (rank >= 0 && rank < length && list.rand3_size() < offered_opponents)
            describe_place(player.world, rank, *list.add_rand3());
    }
    player.reply(list);
}

// Cells whose hero is no longer found are left out of both lists, so that the cells and the heroes
// in the answer stay in step.
void show_formation(Player& player, const client_game::PlayerDetailInfo& request) {
    const saved::Role& other = required(player.world.roles.find(request.id()));
    client_game::PlayerDetailInfoACK answer;
    for (const auto& cell : other.info().tacinfo().info()) {
        const Hero* hero = find_hero(other.info(), cell.chessid());
        if (!hero) continue;
        *answer.add_info() = cell;
        *answer.add_chess() = presented(player.tables, other, *hero);
    }
    player.reply(answer);
}

void fight(Player& player, const Id& request) {
    // Everything is checked before the vigor is paid. From there on the fight costs its vigor
    // whether it is won or lost.
    require(has_cleared(player.info, gate::arena));
    require(request.id() != player.id() && player.world.roles.find(request.id()));
    player.pay(Number::vigor, 1);
    Role defender(player.world, request.id());
    const client_game::RankPvpACK result = challenge(player, defender);

    // Read from the fight's record; a loss still earns honor and counts as a fight for the quests.
    const bool has_won = result.process().winnerid() == player.id();
    player.gain(Number::honor, has_won ? honor_of_a_win : honor_of_a_loss);
    count_deed(player, Deed::arena_fight);
    if (has_won) count_deed(player, Deed::arena_win);
    player.reply(result);
}

void replay(Player& player, const Id& request) {
    // Only a fight in the player's own records can be replayed. The replay itself is stored in the
    // world and is looked up separately, so both must exist.
    require(find_by(player.info.rankpvprecords(), &client_game::RankPvpRecord::id, request.id()));
    const saved::Replay& kept = required(player.world.replays.find(request.id()));
    client_game::RankPvpACK answer;
    *answer.mutable_process() = kept.process();
    answer.set_rank(kept.rank());
    player.reply(answer);
}

}  // namespace

void add_arena_commands(Commands& commands) {
    commands.on(GameCommand::rank_info, list_ladder);
    commands.on(GameCommand::player_detail, show_formation);
    commands.on(GameCommand::rank_pvp, fight);
    commands.on(GameCommand::rank_pvp_replay, replay);
}

}  // namespace sandbox
