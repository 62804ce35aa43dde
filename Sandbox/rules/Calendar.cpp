/*
 * Brings a role up to the present: stamina that grows with time, and everything that starts afresh
 * each local day. Nothing runs at midnight; instead is_behind() tells whether a role has something
 * due, and catch_up() applies it, however long the role was left alone. On a new day it signs the
 * role in, renews allowances, trial and quests, announces the result and then pays the daily
 * income. The saved day number keeps this from happening twice, and the saved growth moments keep
 * partly grown points.
 */
#include "Sandbox/rules/Calendar.h"

#include "Sandbox/rules/Heroes.h"
#include "Sandbox/rules/Quests.h"
#include "Sandbox/rules/Rivalry.h"
#include "Sandbox/rules/Stages.h"

namespace sandbox {
namespace {

constexpr int seconds_per_energy = 5 * minute;
constexpr int seconds_per_vigor = 10 * minute;
// The rivals are no clients, but each day they hire the role's mercenary this often.
constexpr int daily_hires = 3;

// A full amount never counts as grown, so a role at its limit is not reported as behind for it.
bool has_grown(int amount, std::int64_t grown_at, int period, const Time& now) {
    return amount < full_stamina && now.seconds - grown_at >= period;
}

// Gives the moment from which the next point grows.
std::int64_t grow(Role& role, Number number, std::int64_t grown_at, int period) {
    const std::int64_t now = role.world.now().seconds;
    // With a period of 300 seconds and 1000 passed, 3 points grow and the moment moves on by 900,
    // so the remaining 100 seconds still count. At the limit, or after the clock went back, growth
    // restarts from now. An amount above the limit has nothing missing and is left as it is.
    const std::int64_t points = (now - grown_at) / period;
    const int missing = std::max(full_stamina - amount_of(role.info, number), 0);
    role.gain(number, std::clamp<std::int64_t>(points, 0, missing));
    return points < 0 || points >= missing ? now : grown_at + points * period;
}

// A sign of +1 grants what the level allows and -1 takes it back, which lets set_vip_level()
// exchange one level for another.
void add_allowances(Role& role, int vip_level, int sign) {
    const auto more = [&](int kind) { return sign * role.tables.allowance(kind, vip_level); };
    RoleInfo& info = role.info;
    info.set_worldbosstimes(info.worldbosstimes() + more(daily_times::world_boss));
    info.set_rankpvetimes(info.rankpvetimes() + more(daily_times::rank_pve));
    info.set_pveresettimes(info.pveresettimes() + more(daily_times::pve_reset));
    info.set_exchangetimes(info.exchangetimes() + more(daily_times::exchange));
}

void renew_allowances(Role& role) {
    RoleInfo& info = role.info;
    // Starting from 0 means that unused times do not carry over to the next day.
    info.set_worldbosstimes(0);
    info.set_rankpvetimes(0);
    info.set_pveresettimes(0);
    info.set_exchangetimes(0);
    add_allowances(role, info.viplv(), +1);
    info.clear_buytimes();
    info.clear_pvetimes();
    role.saved.clear_boss_damage();
}

void renew_trial(Role& role) {
    // Stars left unspent are replaced by the starting amount, not added to it.
    role.info.set_star(role.tables.all().initstars());
    role.info.set_starsinround(0);
    role.info.set_beststarsinround(0);
    role.info.set_rankpvesceneid(0);
    role.info.clear_buffs();
    role.saved.clear_offered_buffs();
}

void sign_in(RoleInfo& info, int days_passed) {
    // Days without a visit are stepped over and stay false. Index 1 with 2 days passed goes to 3,
    // and day 2 remains unsigned, as long as the round lasts that long.
    int today = info.todaysigninidx() + days_passed;
    if (today >= sign_in_days) {
        today = 0;
        // Read before the record is cleared: it is empty only if no round came before, which makes
        // this the first.
        info.set_first7(info.signinrecord().empty());
        info.clear_signinrecord();
        info.clear_signinreward();
        info.mutable_signinrecord()->Resize(sign_in_days, false);
        info.mutable_signinreward()->Resize(sign_in_days, false);
    }
    info.set_todaysigninidx(today);
    info.set_signinrecord(today, true);
}

void announce_day(Role& role) {
    client_game::DailyReset reset;
    reset.set_rankpvetimes(role.info.rankpvetimes());
    // The lists and counts are taken from the role as it is, so the renewals must have run
    // already.
    for (const auto& quest : role.info.quest()) list_quest(*reset.mutable_quest(), quest);
    role.world.send(role.id(), GameCommand::daily_reset, reset);

    for (const int id : {activity_id::energy, activity_id::money}) {
        client_game::Activity* activity = find_activity(role, id);
        if (!activity) continue;
        // Resets the role's own activity as well as the copy that is sent.
        std::ranges::fill(*activity->mutable_vs(), 0);
        role.world.send(role.id(), GameCommand::activity_incoming, *activity);
    }
}

void pay_daily_income(Role& role) {
    // Without a mercenary on offer nothing is added. At a cost of 200, three hires bring 600.
    if (const Hero* mercenary = find_hero(role.info, role.info.hirechessid()))
        role.info.set_hireincomemoney(role.info.hireincomemoney() + daily_hires * mercenary->hiremoneycost());
    if (has_cleared(role.info, gate::arena)) {
        // Ranks count from 0, hence the 1 added in the text.
        const int rank = arena_rank(role.world, role.id());
        role.mail("The arena's stewards honor your place at rank " + std::to_string(rank + 1) + ".",
                  {{item_id::honor, daily_honor(rank)}});
    }
}

}  // namespace

// Changes nothing, and mirrors the steps of catch_up(): a new due item there needs its test here.
bool is_behind(const saved::Role& role, const Time& now) {
    return role.day() < now.local_day() ||
           has_grown(role.info().energy(), role.energy_grown_at(), seconds_per_energy, now) ||
           has_grown(role.info().vigor(), role.vigor_grown_at(), seconds_per_vigor, now);
}

bool catch_up(Role& role) {
    saved::Role& saved = role.saved;
    // Stamina is due on every call, so it comes before the return for an unchanged day.
    saved.set_energy_grown_at(grow(role, Number::energy, saved.energy_grown_at(), seconds_per_energy));
    saved.set_vigor_grown_at(grow(role, Number::vigor, saved.vigor_grown_at(), seconds_per_vigor));

    // Must be read before set_day(), after which every role has a day.
    const bool is_first_day = !saved.has_day();
    const int today = role.world.now().local_day();
    // Also holds when the clock was set back: the role waits until the saved day has passed.
    if (!is_first_day && today <= saved.day()) return false;
    // A first visit passes a full round of days, which forces sign_in() to open a new one.
    sign_in(role.info, is_first_day ? sign_in_days : today - saved.day());
    saved.set_day(today);
    renew_allowances(role);
    renew_trial(role);
    renew_quests(role);
    announce_day(role);
    // A new role has no earlier day to be paid for.
    if (!is_first_day) pay_daily_income(role);
    return true;
}

void set_vip_level(Role& role, int level) {
    // Exchanging the allowances keeps what was used today: with 1 of 2 left and a new allowance of
    // 5, 4 remain. The old level must still be set when it is read here.
    add_allowances(role, role.info.viplv(), -1);
    add_allowances(role, level, +1);
    role.info.set_viplv(level);
}

// Points into the role's own list, so changes made through it are kept. Callers must expect null
// when the role lacks the activity.
client_game::Activity* find_activity(Role& role, int activity_id) {
    return find_by(*role.info.mutable_activities(), &client_game::Activity::mid, activity_id);
}

}  // namespace sandbox
