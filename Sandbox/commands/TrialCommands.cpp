// The trial: a daily climb, floor by floor, on which stars buy buffs until the first loss.
#include "Sandbox/battle/Encounters.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

using client_game::RankPveBuff;

// A trial id holds a difficulty's block and, as its remainder, the floor.
constexpr int ids_per_difficulty = 10000;
constexpr std::size_t ranking_length = 20;

// The price in stars, and the strength that offer_buffs() copies into the buff.
struct BuffOffer {
    int stars;
    int per_mille;
};
// The position links an offer to its price: offer_buffs() fills the saved list in this order, and
// choose_buff() looks the price up by the same index.
constexpr std::array<BuffOffer, 3> buff_offers = {{{5, 30}, {15, 100}, {30, 220}}};
const std::vector<int> buffed_attributes = {attribute::hp, attribute::attack, attribute::defense,
                                            attribute::speed};

// For example, 20007 gives floor 7, and 0, which stands for no floor passed, gives 0.
int floor_of(int trial_id) {
    return trial_id % ids_per_difficulty;
}

GoodsList gifts_of(const TrialRow& floor) {
    GoodsList gifts = {{floor.itemid1(), floor.itemnum1()},
                       {floor.itemid2(), floor.itemnum2()},
                       {floor.itemid3(), floor.itemnum3()}};
    // An item id of 0 marks an unused gift slot. A list left empty here is what makes pass_floor()
    // offer buffs instead.
    std::erase_if(gifts, [](const Goods& gift) { return gift.item_id == 0; });
    return gifts;
}

void offer_buffs(Player& player) {
    // The order of the draw matters: the first attribute gets the cheapest and weakest offer, the
    // last the dearest.
    const auto attributes = player.world.random.sample(buffed_attributes, buff_offers.size());
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        RankPveBuff& buff = *player.saved.add_offered_buffs();
        buff.set_type(attributes[i]);
        buff.set_v(buff_offers[i].per_mille);
    }
}

// A floor gives its gifts or, having none, an offer of buffs.
void pass_floor(Player& player, const TrialRow& floor, int stars) {
    RoleInfo& info = player.info;
    info.set_rankpvesceneid(floor.id());
    info.set_bestnuminround(std::max(info.bestnuminround(), floor_of(floor.id())));
    // Two counts grow together but serve different ends. choose_buff() spends from star alone, so
    // buying a buff does not lower the total that the ranking is based on.
    info.set_star(info.star() + stars);
    info.set_starsinround(info.starsinround() + stars);
    info.set_beststarsinround(std::max(info.beststarsinround(), info.starsinround()));
    const GoodsList gifts = gifts_of(floor);
    player.award_or_mail(gifts);
    if (gifts.empty()) offer_buffs(player);
}

// A loss uses up one of the day's runs. With the scene back at 0, the next fight must be floor 1
// again, without the buffs. The star counts are left alone.
void end_run(RoleInfo& info) {
    info.set_rankpvetimes(info.rankpvetimes() - 1);
    info.set_rankpvesceneid(0);
    info.clear_buffs();
}

// The top is reached when no row follows the last floor passed. A run that has not begun stands at
// 0 and is not on top.
bool stands_on_top(const Player& player) {
    const int passed = player.info.rankpvesceneid();
    return passed != 0 && !player.tables.trial(passed + 1);
}

void fight_floor(Player& player, const client_game::RankPve& request) {
    require(!stands_on_top(player), Fail::rank_pve_is_in_closing);
    const TrialRow& floor = required(player.tables.trial(request.id()));
    require(has_cleared(player.info, gate::trial) && player.info.rankpvetimes() > 0);
    // Floors are compared, not ids, so the difficulty may change on the way: after 10004 both
    // 10005 and 20005 are accepted.
    require(floor_of(floor.id()) == floor_of(player.info.rankpvesceneid()) + 1);

    // Buffs go to the units built for this fight.
    battle::Side side = side_of(player.tables, player.saved);
    for (battle::Unit& unit : side.units)
        for (const RankPveBuff& buff : player.info.buffs()) unit.attributes.raise(buff.type(), buff.v());
    battle::Outcome outcome = battle::fight(player.tables, side, battle::trial_side(player.tables, floor),
                                            player.world.random.seed());

    // A harder floor multiplies the stars: 3 stars at a difficult() of 2 count as 6.
    const int stars = outcome.stars * floor.difficult();
    // An offer lapses with the next fight, won or lost. Clearing must come before pass_floor(),
    // which may add a new offer, and keeps the list no longer than the price table.
    player.saved.clear_offered_buffs();
    count_deed(player, Deed::trial_fight);
    if (outcome.won)
        pass_floor(player, floor, stars);
    else
        end_run(player.info);

    client_game::RankPveACK answer;
    *answer.mutable_process() = std::move(outcome.record);
    answer.set_sceneid(floor.id());
    answer.set_star(stars);
    *answer.mutable_buffs() = player.saved.offered_buffs();
    player.reply(answer);
}

void choose_buff(Player& player, const client_game::ChoseBuff& request) {
    // With no offer open the size is 0, so every index is refused.
    require(request.idx() >= 0 && request.idx() < player.saved.offered_buffs_size());
    const int price = buff_offers.at(request.idx()).stars;
    require(player.info.star() >= price);
    player.info.set_star(player.info.star() - price);

    // This refers into the offered list, which may therefore be cleared only at the end. A buff of
    // a type already held adds up: 30 and then 100 make 130.
    const RankPveBuff& chosen = player.saved.offered_buffs(request.idx());
    if (RankPveBuff* held = find_by(*player.info.mutable_buffs(), &RankPveBuff::type, chosen.type()))
        held->set_v(held->v() + chosen.v());
    else
        *player.info.add_buffs() = chosen;
    player.saved.clear_offered_buffs();
}

void list_ranking(Player& player) {
    // Used both to rank the roles and to fill the entries, so the order and the number shown
    // cannot disagree.
    const auto stars = [](const saved::Role& role) { return role.info().beststarsinround(); };
    client_game::GetPveRank ranking;
    for (const saved::Role* role : best_of_today(player.world, ranking_length, stars)) {
        auto& entry = *ranking.add_info();
        entry.set_name(role->info().name());
        entry.set_star(stars(*role));
    }
    player.reply(ranking);
}

}  // namespace

void add_trial_commands(Commands& commands) {
    commands.on(GameCommand::rank_pve, fight_floor);
    commands.on(GameCommand::choose_buff, choose_buff);
    commands.on(GameCommand::pve_rank, list_ranking);
}

}  // namespace sandbox
