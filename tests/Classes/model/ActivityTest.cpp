/*
 * Checks when each kind of timed activity is open and what it pays. Each case loads one activity
 * row, logs a role on with matching values, then sets the engine's clock to a time counted from a
 * fixed local midnight. The clock stays where the last case put it, and several later checks
 * depend on that.
 */
#include "Engine/io/Clock.h"
#include "tests/Classes/model/ModelTest.h"

using namespace std::chrono_literals;
using engine::concat;
using testing::ElementsAre;
using testing::Pair;

// The player lives eight hours east of Greenwich, so that mixing up local time and UTC shows.
class ActivityTest : public ModelTest {
protected:
    // Day 20,000 since the epoch starts at 1,728,000,000 s UTC; local midnight comes 28,800 s
    // earlier. The result still fits an int.
    static constexpr int midnight = 20'000 * 86'400 - 8 * 3600;

    // In POSIX notation the sign counts westward, so -8 means eight hours ahead of UTC.
    ActivityTest() { setenv("TZ", "EAST-8", 1); }

    // Loads the row before logging on, so that the activity finds it when it is built. The main
    // hero gets level 7, which the reward formulas use. Calling it again replaces the previous
    // role and its activities.
    template <class Kind>
    std::shared_ptr<Kind> given(const std::string& row, const std::string& values = {}) {
        MetaData::instance()->update_data(partial_message<client_game::MetaData>(concat(
            "chess {id: 1900} funcTimes {id: 6 t: 100} activities {id: ", Kind::meta_id, " ", row, "}")));
        log_on(
            concat("chesses {id: 1900 level: 7} activities {mid: ", Kind::meta_id, " vs: [", values, "]}"));
        return player.get_activity<Kind>();
    }

    static void set_time(std::chrono::seconds local) {
        engine::Clock::take_over(std::chrono::system_clock::from_time_t(midnight) + local);
    }

    static void expect_open(const Activity& activity,
                            std::initializer_list<std::pair<std::chrono::seconds, bool>> cases) {
        for (const auto& [time, open] : cases) {
            set_time(time);
            EXPECT_EQ(activity.open(), open) << time.count() << " s after midnight";
        }
    }
};

TEST_F(ActivityTest, DailyWindowsIncludeTheirFirstMinuteButNotTheirLast) {
    const auto meals = given<EnergyActivity>(
        "beginHour1: 10 beginMinutes1: 30 endHour1: 12 beginHour2: 18 endHour2: 18 endMinutes2: 15", "5");
    // 18:14 comes last on purpose: the clock stays there, inside the second window, for the checks
    // of open_night and open_noon.
    expect_open(*meals, {{10h + 29min + 59s, false},
                         {10h + 30min, true},
                         {11h + 59min, true},
                         {12h, false},
                         {18h + 15min, false},
                         {18h + 14min, true}});
    EXPECT_TRUE(meals->open_night() && !meals->open_noon());
    EXPECT_TRUE(meals->noon_eat() && !meals->night_eat());

    // With no second window in the row, the activity is open even at 3:00, outside the first one.
    expect_open(*given<EnergyActivity>("beginHour1: 10 endHour1: 12"), {{3h, true}});
    // A window from 22 to 2 does not wrap past midnight. A valid second window is given so that
    // the case above doesn't apply.
    expect_open(*given<EnergyActivity>("beginHour1: 22 endHour1: 2 beginHour2: 5 endHour2: 6"),
                {{23h, false}, {1h, false}});
}

TEST_F(ActivityTest, OnlyGoldIncludesThePeriodsLastSecond) {
    const std::string period =
        concat("type: 2 v1: 10 v5: 50 begin: ", midnight + 10, " end: ", midnight + 20);
    expect_open(*given<RankPveActivity>(period), {{9s, false}, {10s, true}, {20s, false}});
    const auto gold = given<GoldActivity>(period);
    expect_open(*gold, {{9s, false}, {10s, true}, {20s, true}, {21s, false}});
    // The clock still stands at 21 s, one second past the end, and the result is not held at zero
    // as the world boss's is.
    EXPECT_EQ(gold->activity_seconds_left(), -1);
    // Index 0 reads v1 and index 4 reads v5; an index outside that range costs 0.
    for (const auto& [n, price] : {std::pair(-1, 0), {0, 10}, {4, 50}, {5, 0}})
        EXPECT_EQ(gold->gold_for_time(n), price);
}

TEST_F(ActivityTest, TheWorldBossKeepsThreeSecondsFromEitherEnd) {
    const auto boss = given<WorldBossActivity>("beginHour1: 20 endHour1: 21");
    expect_open(*boss, {{20h + 3s, false}, {20h + 4s, true}, {21h - 4s, true}, {21h - 3s, false}});
    set_time(21h - 10s);
    // Counts down to 20:59:57, where the activity closes, not to 21:00.
    EXPECT_EQ(boss->activity_seconds_left(), 7);
    set_time(22h);
    EXPECT_EQ(boss->activity_seconds_left(), 0);
}

TEST_F(ActivityTest, TheLootBoxOpensOncePerLocalDay) {
    // The first value is the time of the last opening, 1:00 on the test day; item and count pairs
    // follow. The final 10 has no count, so it is logged and left out.
    const auto box = given<LootDailyActivity>("", concat(midnight + 3600, ", 30, 2, 20, 5, 10"));
    EXPECT_TRUE(log.take("lose loot item num"));
    EXPECT_THAT(box->loot_items, ElementsAre(Pair(30, 2), Pair(20, 5)));
    // It opens again at local midnight, after 23 hours, not 24. The last case is the same date a
    // year later, so the year has to be compared too.
    expect_open(*box, {{2h, false}, {24h - 1s, false}, {24h, true}, {365 * 24h + 2h, true}});
}

TEST_F(ActivityTest, RewardsAndPricesFollowTheRole) {
    // v4 is in milliseconds: after 60 s, 999 ms are still to go. The 73 is 10 for each of the 7
    // levels plus 3.
    const auto xp = given<XpActivity>("v1: 10 v2: 3 v4: 60999", concat(midnight));
    expect_open(*xp, {{60s, false}, {61s, true}});
    EXPECT_EQ(xp->xp(), 73);
    EXPECT_EQ(given<MoneyActivity>("v1: 20")->money_charge(3), 7000);
}

TEST_F(ActivityTest, WithoutARowEveryKindIsClosed) {
    for (const int kind : {101, 401, 501, 701, 801, 901, 902, 903}) {
        // The object is created even without a row, but it stays closed and get_activity does not
        // hand it out.
        const auto activity = Activity::create(partial_message<client_game::Activity>(concat("mid: ", kind)));
        EXPECT_FALSE(activity->open()) << kind;
        player.add_activity(activity);
        EXPECT_EQ(player.get_activity(kind), nullptr);
    }
}
