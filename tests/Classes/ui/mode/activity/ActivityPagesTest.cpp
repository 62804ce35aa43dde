/*
 * Drives the hub's activity pages through taps, server pushes and shifts of the wall clock, then
 * checks the labels, button states and requests that follow. Some of the fixture's helpers change
 * the world, by way of the sandbox's role, the clock or a push, while others read the screen or
 * the request log. Taking the log empties it, so a later check covers just what was sent since.
 * Tests that edit the fight or trial counters log on again or reconnect before they look at the
 * page.
 */
#include "Classes/data/Localization.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/mode/activity/ActivityLayer.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int clarity_tea = 80301;
constexpr const char* boss_fight = "ActivityWorldBossLayer/Button_fight";

// Plays eight hours east of Greenwich, from 18:00 local time.
class ActivityPages : public HubTest {
protected:
    void SetUp() override {
        // The zone comes before the base set-up, so that the hub is already built on local hours.
        set_time_zone("Asia/Shanghai");
        HubTest::SetUp();
    }

    // Past 24h it is the next day.
    void set_local_time(std::chrono::seconds time) {
        // Taking 18h off the start gives local midnight, from which the argument counts: 24h + 11h
        // lands on 11:00 of the following day. The short wait lets the screens notice the jump.
        set_wall_time(default_start - 18h + time);
        wait(0.1f);
    }

    void open_page(int activity) {
        // The hub's button lies under an open layer, so it is tapped just when the layer is
        // closed. Otherwise the page is switched inside the layer.
        if (!shows("ActivityLayer")) tap("MainUI/button_active");
        tap(concat("activity_", activity));
    }

    // Makes a new layer, whose list comes from the activities the player holds now, and names the
    // starting tab directly instead of tapping a button.
    void reopen_on(ActivityLayer::Tab tab) {
        tap("ActivityLayer/Button_close");
        MainUI::this_layer->open_child<ActivityLayer>(hub_tag::activities, tab);
    }

    // The push names the entry by its own id, looked up in the player's data by activity number,
    // so the activity must still be there when this is called.
    void remove_activity(int activity) {
        client_game::Id message;
        message.set_id(player.get_activity(activity)->id);
        push(GameCommand::activity_remove, message);
    }

    // Edits the server's role; tests then read the outcome from the client's player.
    void set_gold(int gold) {
        edit_role([gold](sandbox::Role& role) { role.info.set_gold(gold); });
    }

    bool is_usable(const driver::Path& button) { return node(button).is_touchable(); }
    int number(const driver::Path& label) { return std::stoi(text(label)); }
    // Counting empties the log, so a second call in the same test sees new requests alone.
    long count_sent(GameCommand command) { return std::ranges::count(take_requests(), command); }
    client_game::JoinActivity last_join() {
        return last_request<client_game::JoinActivity>(GameCommand::join_activity);
    }
    bool shows_notice(int tip) {
        return std::ranges::count(texts("MainUI"), Localization::instance()->error_des(tip)) > 0;
    }

    // Collects, in list order, the tags of the buttons that stand above their resting height. A
    // button's tag is its activity number, which lets tests compare the result with activity ids.
    std::vector<int> raised_buttons() {
        std::vector<int> raised;
        for (const auto& cell : node("ListView_active").children()) {
            const Node& button = *cell->children().front();
            if (button.position().y > resting_y) raised.push_back(button.tag());
        }
        return raised;
    }

    // Joins the texts of five labels, the highest place first. A label may hold more than one
    // digit, which is how a win of 123456 still reads out whole.
    std::string counter() {
        std::string digits;
        for (int place = 1; place <= 5; ++place) digits += text(concat("AtlasLabel_", place));
        return digits;
    }

    // Height of a button whose page is closed; the open page's button stands 10 higher, at 67.
    static constexpr float resting_y = 57;
    Player& player = *Player::instance();
};

TEST_F(ActivityPages, TheHubShowsOnePageAndRaisesItsButton) {
    tap("MainUI/Button_caishen");
    EXPECT_TRUE(shows("ActivityMoneyLayer"));
    EXPECT_EQ(count("ListView_active/img_icon"), 7u) << "all but the daily loot box";

    // Goes to a page, away, back, and then taps the page that is already open. The last step must
    // not stack a second copy of it.
    for (const int activity :
         {activity_id::gold, activity_id::energy, activity_id::gold, activity_id::gold}) {
        open_page(activity);
        EXPECT_THAT(raised_buttons(), ElementsAre(activity));
        EXPECT_EQ(node(concat("activity_", activity)).position().y, resting_y + 10);
    }
    EXPECT_EQ(count("ActivityGoldLayer"), 1u);
    EXPECT_FALSE(shows("ActivityMoneyLayer") || shows("ActivityEnergyLayer"));

    // Taps the bare point where a hub button lies beneath the layer: the open layer has to keep
    // the touch from reaching it.
    tap_at(center_of("MainUI/Button_team_info"));
    EXPECT_FALSE(shows("TeamLayer"));
}

TEST_F(ActivityPages, RemovalsFallBackToTheFirstActivityAndThenToNone) {
    open_page(activity_id::money);
    // The removed activity is not the one on show, yet the layer still goes back to its first
    // page.
    remove_activity(activity_id::world_boss);
    EXPECT_FALSE(shows("activity_901"));
    EXPECT_TRUE(shows("ActivityXPLayer"));
    EXPECT_THAT(raised_buttons(), ElementsAre(activity_id::xp));

    // A tab whose activity is gone also ends on the first page.
    reopen_on(ActivityLayer::Tab::world_boss);
    EXPECT_TRUE(shows("ActivityXPLayer"));

    // These are the six left of the seven listed, so the last removal leaves no page to fall back
    // to.
    for (const int activity : {activity_id::xp, activity_id::energy, activity_id::rank_pve,
                               activity_id::market, activity_id::gold, activity_id::money})
        remove_activity(activity);
    EXPECT_TRUE(shows("Panel_empty"));
    EXPECT_EQ(node("ActivityLayer").child(ActivityLayer::page_placement.tag), nullptr);
}

TEST_F(ActivityPages, AClaimOfExperienceIsNotOfferedAgainUntilItsCoolDownEnds) {
    open_page(activity_id::xp);
    EXPECT_EQ(number("Label_exp"), 15 * player.level() + 100);
    tap("Button_get_exp");
    // A plain claim sends 0 and a double claim sends 1.
    EXPECT_THAT(last_join().vs(), ElementsAre(0));
    EXPECT_FALSE(is_usable("Button_double_exp") || shows("Label_ready"));
    shot("activity_claimed");

    // The cool-down lasts 30 minutes, so 29:57 after the claim three seconds remain, and the 3.1
    // seconds waited below run just past its end.
    skip(29min + 57s);
    open_page(activity_id::xp);  // by the button that was drawn before the claim
    EXPECT_EQ(text("Label_time_left"), "00:00:03");
    EXPECT_FALSE(is_usable("Button_get_exp"));
    EXPECT_FALSE(shows("Label_ready") || shows("Label_claimed"));
    shot("activity_cooling");
    wait(3.1f);
    EXPECT_FALSE(shows("Label_time_left") || shows("Label_exptishi"));

    // A refused claim must hand the button back and start no new cool-down.
    refuse_next(GameCommand::join_activity);
    tap("Button_get_exp");
    frame();
    EXPECT_TRUE(is_usable("Button_get_exp"));
    expect_state_equals_server();
}

TEST_F(ActivityPages, ADoubleClaimTakesTeaOrElseItsPrice) {
    // Leaves exactly one tea whatever the role held: with 5, the award makes 6 and 5 are paid;
    // with none, the award makes 1 and nothing is paid.
    edit_role([](sandbox::Role& role) {
        role.award({clarity_tea, 1});
        role.pay({clarity_tea, role.count_of(clarity_tea) - 1});
    });
    open_page(activity_id::xp);
    tap("Button_double_exp");
    EXPECT_THAT(last_join().vs(), ElementsAre(1));
    EXPECT_EQ(player.bag->count(clarity_tea), 0);

    skip(30min);
    open_page(activity_id::xp);
    // With the price query left unanswered, the notice opens without a price and buying has to
    // stay blocked. The second tap on the double claim asks again and is answered.
    ignore_next(GameCommand::query_price);
    tap("Button_double_exp");
    EXPECT_FALSE(is_usable("Button_use_buy")) << "before the price is known";
    tap("Button_70");
    tap("Button_double_exp");
    wait(3);
    shot("activity_tea");
    const int price = number("Panel_notice/Label_price");

    // One gold short leads to the charge screen, and the emptied log shows that the client turned
    // the purchase down without asking the server.
    set_gold(price - 1);
    take_requests();
    tap("Button_use_buy");
    shot("activity_no_gold");
    tap("ChargeLayer/Button_close");
    EXPECT_THAT(take_requests(), IsEmpty());

    set_gold(price);
    tap("Button_double_exp");
    tap("Button_use_buy");
    EXPECT_EQ(player.gold, 0);
    EXPECT_FALSE(is_usable("Button_get_exp"));
}

TEST_F(ActivityPages, MealsAreServedOnceWithinTheirLocalHours) {
    // One look at the page: whether a meal can be eaten at that time, and which marks show once it
    // has been.
    struct Visit {
        std::chrono::seconds time;
        bool served, noon_mark, night_mark;
    };
    // The visits build on each other. The evening meal is eaten at 18:01 and is gone at 21:00; at
    // 10:59 the marks of the day before have been cleared; the noon meal opens at 11:00 sharp; at
    // 22:00 the evening hours are already over, so that meal stays unmarked.
    for (const auto& [time, served, noon_mark, night_mark] :
         std::initializer_list<Visit>{{18h + 1min, true, false, true},
                                      {21h, false, false, true},
                                      {24h + 10h + 59min, false, false, false},
                                      {24h + 11h, true, true, false},
                                      {24h + 14h, false, true, false},
                                      {24h + 16h, false, true, false},
                                      {24h + 22h, false, true, false}}) {
        SCOPED_TRACE(time.count());
        set_local_time(time);
        open_page(activity_id::energy);
        // Stops the test on a mismatch, because the later visits depend on what was eaten here.
        ASSERT_EQ(is_usable("Button_eat"), served);
        if (served) {
            const int energy = player.energy;
            tap("Button_eat");
            EXPECT_EQ(player.energy, energy + 10);
            EXPECT_FALSE(is_usable("Button_eat"));
        }
        EXPECT_EQ(shows("img_zhuangtai1"), noon_mark);
        EXPECT_EQ(shows("img_zhuangtai2"), night_mark);
    }
    EXPECT_EQ(text("Label_hours2"), "17:00 - 22:00");
    shot("activity_eaten");
}

TEST_F(ActivityPages, EachWishCostsItsOwnPriceAndRollsUpWhatItWon) {
    // One gold less than the first wish costs, so no request may leave.
    set_gold(49);
    open_page(activity_id::gold);
    take_requests();
    tap("Button_gold");
    EXPECT_THAT(take_requests(), IsEmpty());

    set_gold(10000);
    // A refused wish uses up neither a try nor a price step, so the loop still starts at 5 and 50.
    // The five prices add up to 6350, which 10000 gold covers even without a win.
    refuse_next(GameCommand::join_activity);
    tap("Button_gold");
    frame();
    int left = 5;
    for (const int price : {50, 200, 600, 1500, 4000}) {
        // The decrement comes after the comparison, so from here on left is the number expected
        // once this wish is done.
        EXPECT_EQ(number("Label_times"), left--);
        EXPECT_EQ(number("Button_gold/Label_price"), price);
        const int gold = player.gold;
        tap("Button_gold");
        EXPECT_FALSE(is_usable("Button_gold"));
        until("the counter's stop", [&] { return number("Label_times") == left; });
        // The balance holds both the price and the win, so the price is added back: 1000 before
        // and 1010 after a wish of 50 means 60 won.
        const int won = player.gold - gold + price;
        EXPECT_EQ(std::stoi(counter()), won);
        EXPECT_THAT(texts("ActivityGoldLayer"), Contains(concat("Gold: +", won)));
    }
    EXPECT_FALSE(shows("Button_gold"));
    EXPECT_EQ(text("Label_gold_price"), "0");
    wait(0.5f);
    shot("activity_wished");
}

TEST_F(ActivityPages, AWishAnsweredWithoutANewStateStillCounts) {
    open_page(activity_id::gold);
    // No wish is waiting for this push, so the counter must not move.
    push(GameCommand::gold_activity);
    wait(3);
    EXPECT_EQ(counter(), "00000") << "this page has sent nothing";

    ignore_next(GameCommand::join_activity);
    tap("Button_gold");
    // Does by hand what the ignored wish would have done to the balance, taking 50 and adding
    // 123456. The push that follows carries no message with the amount.
    set_gold(player.gold - 50 + 123456);
    push(GameCommand::gold_activity);
    wait(3);
    EXPECT_EQ(counter(), "123456");
    EXPECT_EQ(text("Label_gold_price"), "200");
}

TEST_F(ActivityPages, TheWellClosesAtItsEndAndLeavesTheList) {
    const WallTime end{std::chrono::seconds(player.get_activity(activity_id::gold)->meta->end)};
    // That is one day, one hour, one minute and 30 seconds before the end; the spare seconds keep
    // the minute from turning while the page opens.
    set_wall_time(end - 25h - 90s);
    open_page(activity_id::gold);
    for (const char* label : {"Label_time_day", "Label_time_hour", "Label_time_minite"})
        EXPECT_EQ(text(label), "1");

    set_wall_time(end + 1s);
    wait(1.1f);
    EXPECT_FALSE(shows("Button_gold"));
    EXPECT_EQ(text("Label_time_day"), "0");
    reopen_on(ActivityLayer::Tab::first);
    EXPECT_FALSE(shows("activity_902"));
}

TEST_F(ActivityPages, DigsAreFreeThenDearerUntilLocalMidnight) {
    open_page(activity_id::money);
    // A refused dig must not use up a free one, so the count below still starts at 5/5.
    refuse_next(GameCommand::join_activity);
    tap("Button_dig");
    frame();
    // 59 pays for the digs at 10 and 20 and leaves 29, one short of the third.
    set_gold(59);
    for (int free = 5; free > 0; --free) {
        EXPECT_EQ(text("Label_free_time"), concat(free, "/5"));
        EXPECT_EQ(text("Label_dig_coast"), "0");
        tap("Button_dig");
    }
    for (const int cost : {10, 20, 30}) {
        EXPECT_EQ(number("Label_dig_coast"), cost);
        tap("Button_dig");
    }
    EXPECT_EQ(player.gold, 29) << "the third paid dig was too dear";

    // Midnight brings back the free digs and also returns the first paid dig to 10.
    set_local_time(24h);
    EXPECT_EQ(text("Label_free_time"), "5/5");
    for (int dig = 0; dig < 5; ++dig) tap("Button_dig");
    EXPECT_EQ(text("Label_dig_coast"), "10");
    expect_state_equals_server();
}

TEST_F(ActivityPages, ADoubleTapFightsTheBossOnceAndComesBackToItsPage) {
    edit_role([](sandbox::Role& role) { role.info.set_worldbosstimes(3); });
    log_on_again();
    open_page(activity_id::world_boss);
    take_requests();
    // The first fight gets no answer, so the second tap falls while it is still pending and must
    // send nothing.
    ignore_next(GameCommand::join_activity);
    tap(boss_fight);
    tap(boss_fight);
    EXPECT_EQ(count_sent(GameCommand::join_activity), 1);

    // The count drops on the server while the link is down; reconnecting has to bring the new
    // count and free the button from the unanswered request.
    drop_link();
    edit_role([](sandbox::Role& role) { role.info.set_worldbosstimes(2); });  // that fight took place
    reconnect();
    wait(5);
    EXPECT_EQ(text("Label_dekaron_number"), "2");
    tap(boss_fight);
    // The first result is left by fighting again straight from it, the second by closing it, which
    // uses up both remaining fights.
    for (const char* choice : {"WorldBossResultLayer/Button_fight", "WorldBossResultLayer/Button_close"}) {
        until("FightUI");
        Director::instance().set_time_scale(20);
        until("WorldBossResultLayer");
        EXPECT_EQ(text("r_name"), "Cloud Devourer");
        wait(0.6f);
        tap(choice);
        until_gone("WorldBossResultLayer");
    }
    until("ActivityWorldBossLayer");
    wait(0.1f);
    EXPECT_GT(number("Label_total_hurt"), 0);
    EXPECT_EQ(text("Label_dekaron_number"), "0");

    take_requests();
    tap(boss_fight);
    EXPECT_TRUE(shows_notice(tip::no_world_boss_fights));
    // Other requests may be sent here, so the check rules out the fight alone.
    EXPECT_THAT(take_requests(), Not(Contains(GameCommand::join_activity)));
}

TEST_F(ActivityPages, TheBossSleepsOverLocalMidnightAndWakesWithNewFights) {
    edit_role([](sandbox::Role& role) { role.info.set_worldbosstimes(1); });
    log_on_again();
    // The clock is a few seconds short of midnight, so the checks fall in turn before the boss
    // sleeps, during its sleep and after it wakes.
    set_local_time(24h - 6s);
    open_page(activity_id::world_boss);
    EXPECT_EQ(text("Label_time_left"), "00:00:03");
    EXPECT_EQ(count_sent(GameCommand::world_boss_dps_rank), 1);

    wait(5.2f);
    EXPECT_FALSE(is_usable(boss_fight));
    EXPECT_EQ(text("Label_time_left"), "00:00:00");
    // The ranking is asked for on opening and again on waking, but not while the boss sleeps.
    EXPECT_EQ(count_sent(GameCommand::world_boss_dps_rank), 0);

    wait(5);
    EXPECT_TRUE(is_usable(boss_fight));
    EXPECT_THAT(text("Label_time_left"), testing::StartsWith("23:59:5"));
    EXPECT_EQ(text("Label_dekaron_number"), "5");
    EXPECT_EQ(count_sent(GameCommand::world_boss_dps_rank), 1);
}

TEST_F(ActivityPages, TheRankingShowsAsManyOfTenRowsAsItHas) {
    open_page(activity_id::world_boss);
    // The long ranking comes first, so that the short one has to clear rows that were filled
    // before it.
    for (const int entries : {12, 3}) {
        client_game::WorldBossDpsRank ranking;
        ranking.set_selfdps(entries);
        for (int place = 1; place <= entries; ++place) {
            auto& entry = *ranking.add_i();
            entry.set_name(concat("Hunter ", place));
            entry.set_dps(100 - place);
        }
        push(GameCommand::world_boss_dps_rank, ranking);
        EXPECT_EQ(count("Panel_ranking/Label_hurt"), std::min(entries, 10));
        EXPECT_EQ(number("Label_total_hurt"), entries);
    }
    // A filled row holds place, name and damage, here 100 - 3 = 97. An empty one keeps its place
    // number.
    EXPECT_THAT(texts("Label_ranking3"), ElementsAre("3", "Hunter 3", "97"));
    EXPECT_THAT(texts("Label_ranking10"), ElementsAre("10"));
}

TEST_F(ActivityPages, TheTrialEntryCountsAttemptsAndKeepsItsGate) {
    edit_role([](sandbox::Role& role) { role.info.set_rankpvetimes(2); });
    log_on_again();
    open_page(activity_id::rank_pve);
    // The two labels are read together, attempts made and then attempts left: 3 and 2, and after
    // midnight 0 and 5.
    EXPECT_EQ(text("AtlasLabel_xianzhan") + text("AtlasLabel_left"), "32");
    set_local_time(24h);
    EXPECT_EQ(text("AtlasLabel_xianzhan") + text("AtlasLabel_left"), "05");

    tap("Button_xianzhan");
    tap("EmpowermentLayer/Button_close");
    // Coming back from a trial has to put the trial's screen over its page again, with the right
    // button raised beneath.
    show(MainUI::scene_rank_pve());
    tap("EmpowermentLayer/Button_close");
    EXPECT_THAT(raised_buttons(), ElementsAre(activity_id::rank_pve));

    // Without stars for that gate the trial is locked: its page still opens, with a notice in
    // place of the trial's screen.
    player.pve_stars[difficulty::easy].erase(gate::trial);
    reopen_on(ActivityLayer::Tab::trial);
    EXPECT_TRUE(shows("ActivityEmpowerLayer") && shows_notice(tip::trial_locked));
    EXPECT_FALSE(shows("EmpowermentLayer"));
}

TEST_F(ActivityPages, TheMarketOpensOverTheHubAndClosesBackToIt) {
    open_page(activity_id::market);
    // The shop opens above the page, so closing it must uncover the page.
    tap("Button_22");
    tap("ShopXianLingUI/button_close");
    EXPECT_TRUE(shows("ActivityXianLingShopLayer"));
}

}  // namespace
