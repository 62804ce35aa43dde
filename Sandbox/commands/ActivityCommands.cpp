// The activities, all joined by one command. An instance's values are laid out as the client reads them.
#include "Sandbox/battle/Encounters.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Prices.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"

namespace sandbox {
namespace {

using client_game::Activity;

constexpr int first_dig_price = 10;
// Per mille, like the other chances: 150 doubles about 15 digs in 100.
constexpr int rich_vein_chance = 150;
constexpr int least_wish_percent = 110, most_wish_percent = 160;
constexpr std::size_t boss_ranking_length = 10;

// The values are those of ActivityRow::type().
enum class Schedule { daily_windows = 0, always = 1, period = 2 };

// The first and the second daily window. One whose hours are both 0 is always open.
std::array<bool, 2> open_windows(const ActivityRow& row, const Time& now) {
    // The begin counts as open and the end does not. A window from 12:00 to 14:00 covers the
    // seconds 43200 to 50399 of the day.
    const auto is_open = [&](int begin_hour, int begin_minute, int end_hour, int end_minute) {
        return (begin_hour == 0 && end_hour == 0) ||
               (now.second_of_day() >= begin_hour * hour + begin_minute * minute &&
                now.second_of_day() < end_hour * hour + end_minute * minute);
    };
    return {is_open(row.beginhour1(), row.beginminutes1(), row.endhour1(), row.endminutes1()),
            is_open(row.beginhour2(), row.beginminutes2(), row.endhour2(), row.endminutes2())};
}

// One open window is enough. A period includes both its first and its last second, and a type that
// the enum does not list is open at any time.
bool is_open(const ActivityRow& row, const Time& now) {
    switch (static_cast<Schedule>(row.type())) {
        case Schedule::daily_windows: return contains(open_windows(row, now), true);
        case Schedule::period: return now.seconds >= row.begin() && now.seconds <= row.end();
        default: return true;
    }
}

// The moment of the last opening, then each prize's item and count.
void open_loot_box(Player& player, Activity& box) {
    const Time& now = player.world.now();
    // Calendar days are compared, not 24 hours, so a box opened at 23:59 can be opened again at
    // 0:00 local time. A stamp of 0 means that it has not been opened yet.
    require(box.vs(0) == 0 || Time{box.vs(0), now.utc_offset}.local_day() != now.local_day());
    box.set_vs(0, now.stamp());
    // Picks the odd index at which a prize's item stands, with the count right behind it. With 9
    // values there are 4 prizes: between(0, 3) leads to index 1, 3, 5 or 7.
    const int prize = 1 + 2 * player.world.random.between(0, box.vs_size() / 2 - 1);
    player.award_or_mail({{box.vs(prize), box.vs(prize + 1)}});

    client_game::LootDailyACK news;
    news.mutable_items()->set_itemid(box.vs(prize));
    news.mutable_items()->set_num(box.vs(prize + 1));
    player.push(GameCommand::loot_daily, news);
}

// The moment of the last claim. Doubling takes the item, or its price.
void meditate(Player& player, Activity& state, const ActivityRow& row, bool is_doubled) {
    // The wait is divided by 1000 before it is compared with seconds, so a v4 of 3600000 asks for
    // an hour since the last claim. A state of 0 passes, as its claim lies far in the past.
    require(player.world.now().seconds - state.vs(0) >= row.v4() / 1000);
    state.set_vs(0, player.world.now().stamp());
    // An item in the bag is used up first; gold is taken only when there is none.
    if (is_doubled && player.count_of(row.v3()) > 0)
        player.pay({row.v3(), 1});
    else if (is_doubled)
        player.pay(Number::gold, gold_price(row.v3()));
    // The xp grows with the level. With v1 = 10 and v2 = 50, a player of level 20 earns 250, or
    // 500 when doubled.
    add_xp(player, player.leader(), (row.v1() * player.level() + row.v2()) * (is_doubled ? 2 : 1));
    player.push(GameCommand::activity_incoming, state);
}

// The moment of each window's meal, 0 while it waits.
void eat(Player& player, Activity& meals, const ActivityRow& row) {
    // Counts the windows served by this one request. If both are open and unclaimed, both meals
    // are eaten at once and the energy is paid twice.
    int eaten = 0;
    const auto windows = open_windows(row, player.world.now());
    for (int meal = 0; meal < std::ssize(windows); ++meal) {
        if (!windows[meal] || meals.vs(meal) != 0) continue;
        meals.set_vs(meal, player.world.now().stamp());
        ++eaten;
    }
    // Refuses a request that found no meal, be it because the window is closed or because its meal
    // was already eaten.
    require(eaten > 0);
    player.gain(Number::energy, eaten * row.v1());
    player.push(GameCommand::activity_incoming, meals);
}

// The number of wishes made.
void wish(Player& player, Activity& well, const ActivityRow& row) {
    const std::array prices = {row.v1(), row.v2(), row.v3(), row.v4(), row.v5()};
    // The number of wishes made is also the index of the next price, so after five wishes the
    // sixth is refused.
    require(well.vs(0) < std::ssize(prices), Fail::buy_time_exceed);
    // Read before the count goes up, or the first wish would cost the second price.
    const int price = prices[well.vs(0)];
    well.set_vs(0, well.vs(0) + 1);
    player.pay(Number::gold, price);
    // The price is paid before the gain, so the player must own it in full. A wish for 50 gold
    // returns between 55 and 80, rounded down.
    player.gain(Number::gold,
                price * player.world.random.between(least_wish_percent, most_wish_percent) / 100);
    player.push(GameCommand::activity_incoming, well);
    player.push(GameCommand::gold_activity);
}

// The number of paid digs today. The client counts along, so the new state is not pushed.
void dig(Player& player, Activity& mine, const ActivityRow& row) {
    // The yield of a free dig, replaced below when the dig is paid for.
    int money = row.v2();
    // Free digs are used up first. They leave the count in the mine's state alone, so they do not
    // raise the price of the paid ones.
    if (player.info.exchangetimes() > 0) {
        player.info.set_exchangetimes(player.info.exchangetimes() - 1);
    } else {
        // The price rises by v1 with each paid dig. With v1 = 5 the first costs 10 gold, the
        // second 15 and the third 20. The money grows along with it, as it is the price times a
        // factor that depends on the VIP level.
        const int price = first_dig_price + mine.vs(0) * row.v1();
        player.pay(Number::gold, price);
        mine.set_vs(0, mine.vs(0) + 1);
        money = price * player.tables.allowance(daily_times::money_dig_factor, player.info.viplv());
    }
    if (player.world.random.chance(rich_vein_chance)) money *= 2;
    player.gain(Number::money, money);
    count_deed(player, Deed::dig);

    client_game::Num news;
    news.set_n(money);
    player.push(GameCommand::exchange_money, news);
}

// The attempt is spent before the fight and the rewards follow the damage dealt, so neither
// depends on who wins.
void fight_boss(Player& player, const ActivityRow& row) {
    require(player.info.worldbosstimes() > 0);
    player.info.set_worldbosstimes(player.info.worldbosstimes() - 1);
    battle::Outcome outcome =
        battle::fight(player.tables, side_of(player.tables, player.saved),
                      battle::world_boss_side(player.tables, player.level()), player.world.random.seed());
    // Added up over the fights; list_boss_ranking orders the players by this sum.
    player.saved.set_boss_damage(player.saved.boss_damage() + outcome.left.damage_dealt);
    // The divisor is at least 1, so a row with v1 = 0 pays one money per point of damage instead
    // of dividing by zero.
    player.gain(Number::money, outcome.left.damage_dealt / std::max(row.v1(), 1));
    player.gain(Number::honor, row.v2());
    count_deed(player, Deed::boss_fight);

    client_game::WorldBossFightACK news;
    *news.mutable_process() = std::move(outcome.record);
    player.push(GameCommand::world_boss_fight, news);
}

// The request names the player's own instance, whose mid() leads to the table row. The schedule is
// checked here for all activities, so the handlers rely on it; only eat looks at the windows
// again, because it must know which of them are open.
void join(Player& player, const client_game::JoinActivity& request) {
    Activity& state = required(find_by(*player.info.mutable_activities(), &Activity::id, request.id()));
    const ActivityRow& row = required(player.tables.activity(state.mid()));
    require(is_open(row, player.world.now()));
    switch (row.id()) {
        case activity_id::loot_daily: return open_loot_box(player, state);
        // A 1 anywhere in the request's values asks for doubling.
        case activity_id::xp: return meditate(player, state, row, contains(request.vs(), 1));
        case activity_id::energy: return eat(player, state, row);
        case activity_id::gold: return wish(player, state, row);
        case activity_id::money: return dig(player, state, row);
        case activity_id::world_boss: return fight_boss(player, row);
        default: refuse(Fail::no_reason);
    }
}

// The player's own damage is sent apart from the list, so it is shown even to someone who is not
// among the first ten.
void list_boss_ranking(Player& player) {
    client_game::WorldBossDpsRank ranking;
    ranking.set_selfdps(player.saved.boss_damage());
    for (const saved::Role* role :
         best_of_today(player.world, boss_ranking_length, &saved::Role::boss_damage)) {
        auto& entry = *ranking.add_i();
        entry.set_name(role->info().name());
        entry.set_dps(role->boss_damage());
    }
    player.reply(ranking);
}

}  // namespace

void add_activity_commands(Commands& commands) {
    commands.on(GameCommand::join_activity, join);
    commands.on(GameCommand::world_boss_dps_rank, list_boss_ranking);
}

}  // namespace sandbox
