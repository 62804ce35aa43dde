// The player's timed events. Each joins the server's values with its static row, and knows whether it is
// open. Times are seconds since the epoch; a value that the server left out reads as 0.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/data/MetaRows.h"
#include "Classes/model/Messages.h"

class Activity {
public:
    // An object of the kind that the message names; null for an unknown kind.
    static std::shared_ptr<Activity> create(const client_game::Activity& message);

    explicit Activity(const client_game::Activity& message);
    virtual ~Activity() = default;

    bool open() const { return meta && _is_open(); }

    const MetaActivity* meta;  // without a row an activity is closed, and its table values are 0
    std::string id;            // names it in requests

protected:
    // By the row's time rule, unless a kind has its own.
    virtual bool _is_open() const;
    virtual void _set_data(const client_game::Activity&) {}

    const MetaActivity& _row() const;
    bool _in_first_window() const;
    bool _in_second_window() const;
};

// The box that opens once a day.
class LootDailyActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::loot_daily;
    using Activity::Activity;

    int last_open_time = 0;                       // 0 for never
    std::vector<std::pair<int, int>> loot_items;  // (item id, count)

private:
    bool _is_open() const override;
    void _set_data(const client_game::Activity& message) override;
};

// Experience to claim after each cool-down.
class XpActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::xp;
    using Activity::Activity;

    int xp() const;
    int cool_down_seconds() const;

    int last_claim_time = 0;

private:
    bool _is_open() const override;
    void _set_data(const client_game::Activity& message) override;
};

// The two meals of a day.
class EnergyActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::energy;
    using Activity::Activity;

    bool open_noon() const { return _in_first_window(); }
    bool open_night() const { return _in_second_window(); }
    bool noon_eat() const { return noon_time != 0; }
    bool night_eat() const { return night_time != 0; }
    void set_noon_time(int time) { noon_time = time; }
    void set_night_time(int time) { night_time = time; }

    int noon_time = 0;
    int night_time = 0;

private:
    void _set_data(const client_game::Activity& message) override;
};

// The way into the trial.
class RankPveActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::rank_pve;
    using Activity::Activity;
};

// The way into the market.
class XianLingShopActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::market;
    using Activity::Activity;
};

class WorldBossActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::world_boss;
    using Activity::Activity;

    // Until today's closing; never negative.
    int activity_seconds_left() const;

private:
    bool _is_open() const override;
};

// Up to five purchases of gold.
class GoldActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::gold;
    static constexpr int purchase_count = 5;
    using Activity::Activity;

    // The price of purchase `n`, counted from 0; 0 past the last.
    int gold_for_time(int n) const;
    // Negative once the period is over.
    int activity_seconds_left() const;

    int bought_times = 0;

private:
    bool _is_open() const override;
    void _set_data(const client_game::Activity& message) override;
};

// Digging for money: free at first, then for gold.
class MoneyActivity : public Activity {
public:
    static constexpr int meta_id = activity_id::money;
    using Activity::Activity;

    // The price of paid dig `n`, counted from 0.
    int spend_gold_for_time(int n) const;
    int money_free() const;
    int money_charge(int n) const;

    int charge_times = 0;  // paid digs so far

private:
    void _set_data(const client_game::Activity& message) override;
};
