/*
 * Lets roles fight and settles what follows: money after a plunder, places on the ladder after an
 * arena challenge. plunder() and challenge() share one course: they fight, apply the result, leave
 * a record and a replay with the defender through add_record(), push the record, and return the
 * fight from the attacker's side. peers_of() and best_of_today() select roles by level and by
 * score. raid_by_rivals() uses the former to find attackers and sends them through the same two
 * fights.
 */
#include "Sandbox/rules/Rivalry.h"

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

// As many as the client keeps.
constexpr int plunder_records = 20;
constexpr int arena_records = 10;

// A divisor: the prize is at most a tenth of the victim's money.
constexpr int plundered_share = 10;
constexpr int prize_per_level = 150;
constexpr int truce_seconds = 10 * minute;
constexpr int raiders = 5;

battle::Outcome fight(Role& attacker, const Role& defender) {
    const Tables& tables = attacker.tables;
    return battle::fight(tables, side_of(tables, attacker.saved), side_of(tables, defender.saved),
                         attacker.world.random.seed());
}

// Begins the defender's record of a fight, with a replay in which the defender is first and on the left.
template <class Record>
Record& add_record(google::protobuf::RepeatedPtrField<Record>& records, int capacity, const Role& attacker,
                   client_game::FightProcess process) {
    World& world = attacker.world;
    // Records are appended, so the oldest is at the front. Its replay is stored under the record's
    // id and has to go first, while that id can still be read; otherwise it would stay with no
    // record leading to it.
    if (records.size() >= capacity) {
        world.replays.erase(records[0].id());
        records.erase(records.begin());
    }
    Record& record = *records.Add();
    record.set_id(world.new_id());
    record.set_attackid(attacker.id());
    record.set_attackname(attacker.info.name());
    record.set_attacklv(attacker.level());
    record.set_secsfromepoch(world.now().stamp());

    // `process` is the function's own copy, so turning the sides round does not affect the fight
    // that the attacker gets in reply.
    process.mutable_playerinfo()->SwapElements(0, 1);
    for (auto& side : *process.mutable_playerinfo()) side.set_left(!side.left());
    *world.replays.edit(record.id()).mutable_process() = std::move(process);
    return record;
}

}  // namespace

std::vector<const saved::Role*> peers_of(const Role& role, std::size_t count) {
    std::vector<const saved::Role*> peers;
    // Players and rivals alike are candidates. The distance in level counts in both directions:
    // for a role at level 12, levels 10 and 14 are equally near.
    for (const auto& [id, other] : role.world.roles.all())
        if (id != role.id()) peers.push_back(&other);
    const int level = role.level();
    keep_lowest(peers, count,
                [&](const saved::Role* peer) { return std::abs(level_of(peer->info()) - level); });
    return peers;
}

std::vector<const saved::Role*> best_of_today(const World& world, std::size_t count,
                                              const std::function<int(const saved::Role&)>& score) {
    std::vector<const saved::Role*> best;
    // A player whose day is an earlier one still carries that day's score and is left out. Rivals
    // count whatever their day. The score is negated below so that the highest comes first.
    for (const auto& [id, role] : world.roles.all())
        if (score(role) > 0 && (role.is_rival() || role.day() == world.now().local_day()))
            best.push_back(&role);
    keep_lowest(best, count, [&](const saved::Role* role) { return -score(*role); });
    return best;
}

// Capping the level at twice the attacker's keeps a weak attacker from a huge prize. At level 10
// against level 30 the level counts as 20, for at most 3000; a victim with 25000 loses the smaller
// tenth, 2500.
int plunder_prize(const saved::Role& victim, int attacker_level) {
    const int level = std::min(level_of(victim.info()), 2 * attacker_level);
    return std::min(victim.info().money() / plundered_share, prize_per_level * level);
}

// Does not look at a truce that is still running, so that is for the caller to check.
client_game::RobPvpACK plunder(Role& attacker, Role& victim, bool is_revenge) {
    battle::Outcome outcome = fight(attacker, victim);
    // Worked out before any money moves, since it depends on the victim's purse. A lost attack has
    // a prize of 0 but is recorded all the same.
    const int prize = outcome.won ? plunder_prize(victim.saved, attacker.level()) : 0;
    attacker.gain(Number::money, prize);
    // A rival earns nothing, so its purse would run dry.
    if (!victim.saved.is_rival()) victim.pay(Number::money, prize);
    if (outcome.won) victim.saved.set_truce_ends_at(victim.world.now().seconds + truce_seconds);

    // Passes a copy of the fight, because the reply below still needs it and moves it out last.
    auto& record = add_record(*victim.info.mutable_robrecords(), plunder_records, attacker, outcome.record);
    record.set_money(prize);
    record.set_attackerwin(outcome.won);
    record.set_revenge(is_revenge);
    // False for a lost attack and for one that was itself a revenge, so that revenge does not call
    // for revenge in turn.
    record.set_robback(outcome.won && !is_revenge);
    victim.world.send(victim.id(), GameCommand::rob_record, record);

    client_game::RobPvpACK result;
    *result.mutable_process() = std::move(outcome.record);
    result.set_money(prize);
    return result;
}

// Counts from 0 for the champion. A role that is not on the ladder gets the ladder's size.
int arena_rank(const World& world, const std::string& role_id) {
    const auto& ladder = world.realm().ladder();
    return static_cast<int>(std::ranges::find(ladder, role_id) - ladder.begin());
}

// Rank 10 earns 500 - 120 = 380. From rank 37 on the formula falls below 60 and the least applies.
int daily_honor(int rank) {
    constexpr int for_the_champion = 500, less_per_rank = 12, least = 60;
    return std::max(for_the_champion - less_per_rank * rank, least);
}

client_game::RankPvpACK challenge(Role& attacker, Role& defender) {
    World& world = attacker.world;
    battle::Outcome outcome = fight(attacker, defender);
    // Both ranks are read before the swap, as the record, the replay and the reply are all worked
    // out from the old places.
    const int attacker_rank = arena_rank(world, attacker.id());
    const int defender_rank = arena_rank(world, defender.id());
    // If rank 8 beats rank 3, the climb is 5 and the two change places. Beating someone lower down
    // gives 0 and leaves the ladder alone.
    const int climb = outcome.won ? std::max(attacker_rank - defender_rank, 0) : 0;
    if (climb > 0) world.edit_realm().mutable_ladder()->SwapElements(attacker_rank, defender_rank);

    auto& record =
        add_record(*defender.info.mutable_rankpvprecords(), arena_records, attacker, outcome.record);
    // Told from the defender's side: in the same example it is -5, and the replay gets the
    // defender's new rank, 3 + 5 = 8.
    record.set_rankdelta(-climb);
    world.replays.edit(record.id()).set_rank(defender_rank + climb);
    world.send(defender.id(), GameCommand::rank_pvp_record, record);

    client_game::RankPvpACK result;
    *result.mutable_process() = std::move(outcome.record);
    result.set_rank(attacker_rank - climb);
    return result;
}

void raid_by_rivals(Role& role) {
    auto rivals = peers_of(role, raiders);
    // Filtering comes after the nearest few are chosen, so players close in level can leave few
    // rivals or none, and then there is no raid.
    std::erase_if(rivals, [](const saved::Role* peer) { return !peer->is_rival(); });
    if (rivals.empty()) return;
    // Each kind of attack waits until the role has cleared its gate. The two draws are separate,
    // so one rival may carry out both.
    if (has_cleared(role.info, gate::arena)) {
        Role rival(role.world, role.world.random.pick(rivals)->info().id());
        challenge(rival, role);
    }
    if (has_cleared(role.info, gate::plunder)) {
        Role rival(role.world, role.world.random.pick(rivals)->info().id());
        plunder(rival, role, false);
    }
}

}  // namespace sandbox
