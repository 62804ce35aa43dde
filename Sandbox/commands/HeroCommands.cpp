// Growing a hero: souls, experience and its skill.
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"

namespace sandbox {
namespace {

// What arrives of transferred experience without the transfer item.
constexpr int spilling_percent = 80;

// The price list is indexed by the quality to be reached. That quality must lie within the hero's
// limit and within the list: with 5 entries, 4 is the highest that can be paid for.
void pay_souls_for(Player& player, const ChessRow& row, int quality) {
    require(quality <= row.qualitylimit() && quality < row.rankupsoul_size());
    player.pay_souls(row.id(), row.rankupsoul(quality));
}

void summon(Player& player, const client_game::SoulToChess& request) {
    const ChessRow& row = required(player.tables.chess(request.chessid()));
    // An owned hero cannot be summoned again; its souls serve rank_up instead.
    require(!find_hero(player.info, row.id()));
    // Paid at the quality the hero starts with, the same one add_hero is given.
    pay_souls_for(player, row, row.qualitybegin());
    client_game::ChessAddInform news;
    *news.mutable_c() = add_hero(player, row, row.qualitybegin());
    player.push(GameCommand::chess_add, news);
}

void rank_up(Player& player, const client_game::ChessRankUp& request) {
    Hero& hero = player.hero(request.chessid());
    // Raised before paying, so pay_souls_for checks and charges the new quality: going from 2 to 3
    // costs rankupsoul(3). A step past the limit is refused there, after this change.
    hero.set_quality(hero.quality() + 1);
    pay_souls_for(player, required(player.tables.chess(hero.id())), hero.quality());
    client_game::ChessRankUpACK answer;
    answer.set_chessid(hero.id());
    answer.set_quality(hero.quality());
    *answer.mutable_att() = own_attributes(player.tables, player.saved, hero).message();
    player.reply(answer);
}

// Gives the hero that is to gain experience. One other than the leader must be below the player's
// level, and there must be room for at least some experience, so that nothing is spent without
// effect.
Hero& learner(Player& player, int hero_id) {
    Hero& hero = player.hero(hero_id);
    require(hero_id == player.info.mainchessid() || hero.level() < player.level());
    require(room_for_xp(player, hero) > 0);
    return hero;
}

void read_book(Player& player, const client_game::UseItemForChess& request) {
    // The book leaves the bag before the hero is checked, so a refusal by learner relies on the
    // transaction to undo that.
    const ItemRow& book = player.consume(request.idx(), item_type::xp_book);
    add_xp(player, learner(player, request.chessid()), book.vs(xp_book_vs::xp));
}

// The giver keeps what the taker has no room for.
void transfer_xp(Player& player, const client_game::TransXp& request) {
    Hero& giver = player.hero(request.fromchessid());
    Hero& taker = learner(player, request.tochessid());
    // learner admits the leader, so the leader is ruled out here, on both sides. The same hero
    // cannot be giver and taker.
    require(&giver != &taker && &giver != &player.leader() && &taker != &player.leader() &&
            giver.level() > 1);
    if (request.useitem()) player.pay({item_id::xp_transfer, 1});

    const int percent = request.useitem() ? 100 : spilling_percent;
    // The taker's room is turned into what the giver must spend. At 80 percent a room of 400 asks
    // for 500, of which 400 arrive; a giver with only 300 gives them all and 240 arrive. Both
    // divisions round down, so the taker never gets more than its room.
    const std::int64_t given =
        std::min(total_xp(player.tables, giver), room_for_xp(player, taker) * 100 / percent);
    add_xp(player, giver, -given);
    add_xp(player, taker, given * percent / 100);
}

void upgrade_skill(Player& player, const client_game::ChessSkillInfo& request) {
    Hero& hero = player.hero(request.chessid());
    // A repeated tap names the old skill, and must not buy a second level.
    require(hero.powerskillid() == request.skillid());
    const ActiveSkillRow& skill = required(player.tables.active_skill(hero.powerskillid()));
    // A skill with no upgrade item has no further level to buy.
    require(skill.upgradeitemid() != 0);
    player.pay({skill.upgradeitemid(), 1});
    // The next level of a skill is the row with the next id, so 101 becomes 102. Without such a
    // row the request is refused.
    hero.set_powerskillid(required(player.tables.active_skill(skill.id() + 1)).id());

    client_game::ChessSkillChangeInform news;
    news.set_chessid(hero.id());
    news.set_powerskillid(hero.powerskillid());
    player.push(GameCommand::chess_skill_change, news);
}

}  // namespace

void add_hero_commands(Commands& commands) {
    commands.on(GameCommand::soul_to_chess, summon);
    commands.on(GameCommand::chess_rank_up, rank_up);
    commands.on(GameCommand::use_item_for_chess, read_book);
    commands.on(GameCommand::trans_xp, transfer_xp);
    commands.on(GameCommand::upgrade_skill, upgrade_skill);
}

}  // namespace sandbox
