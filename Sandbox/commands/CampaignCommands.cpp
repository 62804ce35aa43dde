// Stages: fights, sweeps, resets of the daily count, and mercenaries.
#include "Sandbox/battle/Encounters.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

// Indexed by difficulty, so open_stage must have checked the level before this is read.
constexpr std::array<int, difficulty::count> reward_factors = {1, 2, 4};
// Per mille: after the first win, the item drops in about 60 fights of 100.
constexpr int drop_chance = 600;
constexpr int boss_stage = 2;
constexpr int leader_souls_of_a_boss = 10;
constexpr int sweep_vip_level = 1, sweep_level = 20;
constexpr int reset_price_step = 5;
constexpr std::size_t offered_mercenaries = 4;
// How far a mercenary's owner may be above the hirer.
constexpr int mercenary_level_lead = 6;

// Easy opens stage by stage; a harder difficulty by chapter, on full stars at the one below.
const StageRow& open_stage(const Player& player, int stage_id, int level) {
    // The level comes straight from the client and later serves as an index, so its range is
    // checked here, ahead of every use. On the easy difficulty a previd() of 0 marks a stage with
    // nothing before it.
    const StageRow& stage = required(player.tables.stage(stage_id));
    require(level >= 0 && level < difficulty::count);
    if (level == difficulty::easy) {
        require(stage.previd() == 0 || has_cleared(player.info, stage.previd()));
        return stage;
    }
    // Stages with the same bigid() form a chapter. The stage itself is among them, so it too needs
    // full stars one difficulty below.
    for (const StageRow& other : player.tables.all().pvescene())
        if (other.bigid() == stage.bigid())
            require(stars_at(player.info, other.id(), level - 1) == max_stage_stars);
    return stage;
}

void spend_fights(Player& player, const StageRow& stage, int count) {
    auto& today = tally(*player.info.mutable_pvetimes(), stage.id());
    // With a limit of 10 and 7 fights made today, a count of 3 passes and 4 is refused. A sweep's
    // count comes from the client; one of 0 or less is refused, since it would lower the tally and
    // turn the energy cost around.
    require(count > 0 && count <= stage.timeslimit() - today.n());
    today.set_n(today.n() + count);
    player.pay(Number::energy, count * stage.energycost());
}

// The first win at a difficulty always drops the stage's item.
void roll_loot(Player& player, const StageRow& stage, int level, GoodsList& loot) {
    // No stars at this difficulty means that it has not been won before. The stars must therefore
    // be recorded after this call, or no win would count as the first.
    const bool is_first_win = stars_at(player.info, stage.id(), level) == 0;
    // A stage may list fewer items than there are difficulties; the missing ones simply drop
    // nothing.
    const ItemRow* item =
        level < stage.rewardshit_size() ? player.tables.item(stage.rewardshit(level)) : nullptr;
    if (item && (is_first_win || player.world.random.chance(drop_chance))) {
        // Two souls, three pieces of material, or one of anything else.
        const int count = item_id::is_soul(item->id()) ? 2 : item->type() == item_type::material ? 3 : 1;
        loot.push_back({item->id(), count});
    }
    // Leaders cannot be recruited, so this is where their souls come from.
    if (is_first_win && stage.type() == boss_stage)
        loot.push_back({item_id::soul_of(player.info.mainchessid()), leader_souls_of_a_boss});
}

// The money joins the loot list, which the caller then shows in its answer. The xp goes in full to
// every hero in the formation and is not shared out: 50 xp, 3 wins and a factor of 2 give 300 to
// each.
void reward_wins(Player& player, const StageRow& stage, int wins, int factor, GoodsList& loot) {
    loot.push_back({item_id::money, stage.money() * wins * factor});
    player.award_or_mail(loot);
    // The leader first, since the others may grow only to its level.
    const int xp = stage.xp() * wins * factor;
    add_xp(player, player.leader(), xp);
    // The leader already has its xp, so it is skipped, as are cells whose hero is not found.
    for (const auto& cell : player.info.tacinfo().info())
        if (cell.chessid() != player.info.mainchessid() && find_hero(player.info, cell.chessid()))
            add_xp(player, player.hero(cell.chessid()), xp);
    player.reporter.mention_hero(player.info.mainchessid());
    count_deed(player, Deed::stage_won, wins);
}

const Hero& mercenary_of(const saved::Role& owner) {
    return required(find_hero(owner.info(), owner.info().hirechessid()));
}

// Nobody can hire from themselves. A player of level 20 may hire from owners up to level 26.
bool may_hire(const Player& player, const saved::Role& owner) {
    return &owner != &player.saved && level_of(owner.info()) <= player.level() + mercenary_level_lead;
}

// Column by column, so the field comes before the reserve.
std::optional<int> first_free_cell(const battle::Side& side) {
    // Numbers the cells as row + col * grid_rows and includes the reserve column. With 3 rows,
    // cell 4 would be row 1 of column 1. add_mercenary turns the number back into a row and a
    // column with % and /.
    for (int cell = 0; cell < battle::grid_rows * (battle::reserve_column + 1); ++cell) {
        const auto stands_there = [cell](const battle::Unit& unit) {
            return unit.row + unit.col * battle::grid_rows == cell;
        };
        if (std::ranges::none_of(side.units, stands_there)) return cell;
    }
    return std::nullopt;
}

// Where the formation leaves no cell, the mercenary stays at home and is not paid.
void add_mercenary(Player& player, battle::Side& side) {
    Role owner(player.world, player.saved.mercenary_owner());
    // The hire lasts for one fight and is cleared even if there is no cell. The owner has to be
    // loaded first, as this erases the id.
    player.saved.clear_mercenary_owner();
    const std::optional<int> cell = first_free_cell(side);
    if (!cell) return;
    const Hero& hero = mercenary_of(owner.saved);
    player.pay(Number::money, hero.hiremoneycost());
    // The fee is kept as income with the owner, who gets it through collect_hire_income.
    owner.info.set_hireincomemoney(owner.info.hireincomemoney() + hero.hiremoneycost());

    // Built from the owner's role, so the mercenary fights with its owner's strength and not the
    // hirer's.
    battle::Unit& unit = side.units.emplace_back(unit_of(player.tables, owner.saved, hero));
    unit.row = *cell % battle::grid_rows;
    unit.col = *cell / battle::grid_rows;
}

void fight_stage(Player& player, const client_game::Pve& request) {
    const StageRow& stage = open_stage(player, request.id(), request.diff());
    // Paid before the fight, so a lost one also costs energy and one of the day's tries.
    spend_fights(player, stage, 1);
    battle::Side side = side_of(player.tables, player.saved);
    if (player.saved.has_mercenary_owner()) add_mercenary(player, side);
    battle::Outcome outcome =
        battle::fight(player.tables, side, battle::stage_side(player.tables, stage, request.diff()),
                      player.world.random.seed());

    GoodsList loot;
    if (outcome.won) {
        // The loot is rolled before the stars are recorded, because roll_loot tells a first win by
        // their absence.
        roll_loot(player, stage, request.diff(), loot);
        reward_wins(player, stage, 1, reward_factors[request.diff()], loot);
        record_stars(player.info, stage.id(), request.diff(), outcome.stars);
    }
    client_game::PveACK answer;
    *answer.mutable_process() = std::move(outcome.record);
    answer.set_pvesceneid(stage.id());
    answer.set_star(outcome.stars);
    answer.set_lose(outcome.won ? 0 : 1);
    list_goods(*answer.mutable_loot(), loot);
    player.reply(answer);
}

void sweep_stage(Player& player, const client_game::PveRapidPass& request) {
    const StageRow& stage = open_stage(player, request.id(), request.diff());
    // Only a stage with full stars can be swept, so no battle is needed and roll_loot never sees a
    // first win here. Either the VIP level or the player's level unlocks sweeping.
    require(stars_at(player.info, stage.id(), request.diff()) == max_stage_stars);
    require(player.info.viplv() >= sweep_vip_level || player.level() >= sweep_level);
    spend_fights(player, stage, request.n());

    GoodsList loot;
    // Each win rolls for itself, so the same item can stand in the list several times.
    for (int i = 0; i < request.n(); ++i) roll_loot(player, stage, request.diff(), loot);
    // The sweep screen shows the rewards of the easy difficulty, whichever was swept.
    reward_wins(player, stage, request.n(), reward_factors[difficulty::easy], loot);
    client_game::PveRapidPassACK answer;
    answer.set_pvesceneid(stage.id());
    list_goods(*answer.mutable_loot(), loot);
    player.reply(answer);
}

void reset_stage(Player& player, const client_game::ResetPveTimes& request) {
    const StageRow& stage = required(player.tables.stage(request.id()));
    auto& today = tally(*player.info.mutable_pvetimes(), stage.id());
    // A reset is accepted only once the day's fights are used up.
    require(today.n() >= stage.timeslimit());
    today.set_n(0);
    // Free resets go first. After that the price depends on the stage's type: a boss stage, type
    // 2, costs 5 * 3 = 15 gold.
    if (player.info.pveresettimes() > 0)
        player.info.set_pveresettimes(player.info.pveresettimes() - 1);
    else
        player.pay(Number::gold, reset_price_step * (stage.type() + 1));
    player.reply(request);
}

void list_mercenaries(Player& player) {
    // Asking for a new list dismisses a mercenary who was hired but has not fought yet.
    player.saved.clear_mercenary_owner();
    auto owners = peers_of(player, player.world.roles.all().size());
    std::erase_if(owners, [&](const saved::Role* owner) { return !may_hire(player, *owner); });
    // False sorts before true, so friends come first and others fill what is left of the four
    // places.
    keep_lowest(owners, offered_mercenaries, [&](const saved::Role* owner) {
        return !contains(player.saved.friends(), owner->info().id());
    });

    client_game::RandomChessToHire list;
    for (const saved::Role* owner : owners) {
        const Hero& hero = mercenary_of(*owner);
        auto& entry = *list.add_chess();
        entry.set_chessid(hero.id());
        entry.set_qty(hero.quality());
        entry.set_money(hero.hiremoneycost());
        entry.set_roleid(owner->info().id());
        entry.set_name(owner->info().name());
    }
    player.reply(list);
}

// The price is paid with the fight.
void hire_mercenary(Player& player, const client_game::PveHireChess& request) {
    const saved::Role& owner = required(player.world.roles.find(request.id()));
    // Makes sure that the player can afford the fee now, but takes nothing; add_mercenary pays it
    // when the fight begins.
    require(may_hire(player, owner) && player.info.money() >= mercenary_of(owner).hiremoneycost());
    player.saved.set_mercenary_owner(request.id());
}

void offer_mercenary(Player& player, const client_game::SetChessToHire& request) {
    // The id is taken from the hero that was looked up, not directly from the request.
    player.info.set_hirechessid(player.hero(request.chessid()).id());
}

// The sum is copied into the answer before it is set to 0, so the gain and the answer agree.
void collect_hire_income(Player& player) {
    client_game::GetHireMoney answer;
    answer.set_m(player.info.hireincomemoney());
    player.gain(Number::money, answer.m());
    player.info.set_hireincomemoney(0);
    player.reply(answer);
}

}  // namespace

void add_campaign_commands(Commands& commands) {
    commands.on(GameCommand::pve, fight_stage);
    commands.on(GameCommand::pve_rapid_pass, sweep_stage);
    commands.on(GameCommand::reset_pve_times, reset_stage);
    commands.on(GameCommand::chess_to_hire, list_mercenaries);
    commands.on(GameCommand::pve_hire_chess, hire_mercenary);
    commands.on(GameCommand::set_chess_to_hire, offer_mercenary);
    commands.on(GameCommand::get_hire_money, collect_hire_income);
}

}  // namespace sandbox
