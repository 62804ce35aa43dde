/*
 * Turns a server message into the activity kind that its mid names, and works out from the static
 * row and the wall clock whether it is open and what it gives or costs. create() first constructs
 * the object and then calls _set_data(), since a virtual call from the base constructor would not
 * reach the override. open() tests `meta` before it asks _is_open(), so the overrides may use
 * `meta` directly. The public getters can be called without a row, and therefore go through
 * _row().
 */
#include "Classes/model/Activity.h"

#include <client_game.pb.h>

#include <algorithm>

#include "Classes/data/Lookup.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/WallTime.h"
#include "Classes/model/Player.h"
#include "Engine/io/Log.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The world boss opens this much late and closes this much early, so that the server agrees.
constexpr seconds world_boss_margin{3};
constexpr int first_dig_price = 10;

// A window cannot run across midnight, and one from hour 0 to hour 0 never closes.
bool in_daily_window(int begin_hour, int end_hour, int begin_minute, int end_minute) {
    if (begin_hour == 0 && end_hour == 0) return true;
    const seconds now = wall_time::time_of_day();
    // The begin counts as inside and the end as outside: a window from 12:30 to 14:00 holds
    // 12:30:00 and 13:59:59, but not 14:00:00.
    return hours(begin_hour) + minutes(begin_minute) <= now && now < hours(end_hour) + minutes(end_minute);
}

int value(const client_game::Activity& message, int index) {
    return element_or_empty(message.vs(), index);
}

std::shared_ptr<Activity> make_kind(const client_game::Activity& message) {
    switch (message.mid()) {
        case LootDailyActivity::meta_id: return std::make_shared<LootDailyActivity>(message);
        case XpActivity::meta_id: return std::make_shared<XpActivity>(message);
        case EnergyActivity::meta_id: return std::make_shared<EnergyActivity>(message);
        case RankPveActivity::meta_id: return std::make_shared<RankPveActivity>(message);
        case XianLingShopActivity::meta_id: return std::make_shared<XianLingShopActivity>(message);
        case WorldBossActivity::meta_id: return std::make_shared<WorldBossActivity>(message);
        case GoldActivity::meta_id: return std::make_shared<GoldActivity>(message);
        case MoneyActivity::meta_id: return std::make_shared<MoneyActivity>(message);
        default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<Activity> Activity::create(const client_game::Activity& message) {
    std::shared_ptr<Activity> activity = make_kind(message);
    if (activity) activity->_set_data(message);
    return activity;
}

Activity::Activity(const client_game::Activity& message)
    : meta(MetaData::instance()->get_activity(message.mid())), id(message.id()) {}

bool Activity::_is_open() const {
    switch (meta->type) {
        case MetaActivity::daily_windows: return _in_first_window() || _in_second_window();
        case MetaActivity::period: return meta->begin <= wall_time::now() && wall_time::now() < meta->end;
        default: return true;
    }
}

// One blank row serves all activities that lack their own, so the getters need no null check.
const MetaActivity& Activity::_row() const {
    static const MetaActivity blank;
    return meta ? *meta : blank;
}

bool Activity::_in_first_window() const {
    return meta && in_daily_window(meta->beginHour1, meta->endHour1, meta->beginMinutes1, meta->endMinutes1);
}

bool Activity::_in_second_window() const {
    return meta && in_daily_window(meta->beginHour2, meta->endHour2, meta->beginMinutes2, meta->endMinutes2);
}

bool LootDailyActivity::_is_open() const {
    // Open again as soon as the local date changes, however few hours have passed since the last
    // box.
    return last_open_time == 0 || !wall_time::is_today(last_open_time);
}

// The values are the time of the last opening, then pairs of item and count: {t, 7, 2, 9, 1} gives
// (7, 2) and (9, 1). An item without its count is logged and left out. The pairs are appended, so
// this must run only once for each object.
void LootDailyActivity::_set_data(const client_game::Activity& message) {
    last_open_time = value(message, 0);
    for (int i = 1; i < message.vs_size(); i += 2) {
        if (i + 1 < message.vs_size())
            loot_items.emplace_back(message.vs(i), message.vs(i + 1));
        else
            engine::log::error("error:lose loot item num in LootDailyActivity!");
    }
}

int XpActivity::xp() const {
    // Grows with the player's level: v1 = 10 and v2 = 100 give 150 at level 5.
    return _row().v1 * Player::instance()->level() + _row().v2;
}

int XpActivity::cool_down_seconds() const {
    // v4 is in milliseconds, and a part of a second is cut off: 1500 gives 1.
    return static_cast<int>(
        std::chrono::duration_cast<seconds>(std::chrono::milliseconds(_row().v4)).count());
}

bool XpActivity::_is_open() const {
    // The cool-down must be exceeded, not just reached: with 60 seconds and a claim at 1000, the
    // next is open from 1061.
    return cool_down_seconds() < wall_time::now() - last_claim_time;
}

void XpActivity::_set_data(const client_game::Activity& message) {
    last_claim_time = value(message, 0);
}

void EnergyActivity::_set_data(const client_game::Activity& message) {
    noon_time = value(message, 0);
    night_time = value(message, 1);
}

int WorldBossActivity::activity_seconds_left() const {
    // With endHour1 = 21 the closing is at 20:59:57, so 3597 seconds are left at 20:00:00. After
    // the closing the difference is negative and becomes 0.
    const seconds left = hours(_row().endHour1) - world_boss_margin - wall_time::time_of_day();
    return static_cast<int>(std::max(left, seconds::zero()).count());
}

bool WorldBossActivity::_is_open() const {
    // With beginHour1 = 20 it is still closed at 20:00:03 and opens one second later. The row's
    // minutes play no part.
    return hours(meta->beginHour1) + world_boss_margin < wall_time::time_of_day() &&
           activity_seconds_left() > 0;
}

int GoldActivity::gold_for_time(int n) const {
    const MetaActivity& row = _row();
    // The position in the array is the purchase number: purchase 0 costs v1 and purchase 4 costs
    // v5.
    return element_or_empty(std::array<int, purchase_count>{row.v1, row.v2, row.v3, row.v4, row.v5}, n);
}

int GoldActivity::activity_seconds_left() const {
    return static_cast<int>(_row().end - wall_time::now());
}

bool GoldActivity::_is_open() const {
    // The end second itself still counts as open here, while the base class's period leaves it
    // out.
    return meta->begin <= wall_time::now() && wall_time::now() <= meta->end;
}

void GoldActivity::_set_data(const client_game::Activity& message) {
    bought_times = value(message, 0);
}

int MoneyActivity::spend_gold_for_time(int n) const {
    // With v1 = 5 the paid digs cost 10, 15, 20 and so on.
    return n * _row().v1 + first_dig_price;
}

int MoneyActivity::money_free() const {
    return Player::instance()->daily_allowance(daily_times::free_money_dig);
}

int MoneyActivity::money_charge(int n) const {
    // The yield follows the price: if the factor is 100 and dig `n` costs 15 gold, it brings 1500
    // money.
    return Player::instance()->daily_allowance(daily_times::money_dig_factor) * spend_gold_for_time(n);
}

void MoneyActivity::_set_data(const client_game::Activity& message) {
    charge_times = value(message, 0);
}
