/*
 * Climbs the trial floor by floor and checks fights, buff offers, gifts, the ranking and the
 * resets at midnight and log-out. Floor ids join difficulty and floor: 30004 is floor 4 at the
 * difficulty of Button_first, while Button_secend gives 2xxxx and Button_third 1xxxx. The screen
 * takes its offers and the last passed floor from static members of EmpowermentLayer, which tests
 * fill before open to stage a situation. Changes to the server's role need a new log-on or a
 * reconnect before the tests rely on them.
 */
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/ui/mode/EmpowermentLayer.h"
#include "Classes/ui/mode/PlunderUI.h"
#include "Classes/ui/mode/PveLayer.h"
#include "tests/Classes/ui/mode/RivalsTest.h"
#include "tools/driver/Screens.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

class Trial : public RivalsTest {
protected:
    void open() { driver::open_sample(*this, "EmpowermentLayer"); }

    void fight(const char* difficulty) {
        tap(difficulty);
        watch_battle("ActivityLayer/EmpowermentLayer");
    }

    std::string info(const std::string& label) { return text("Panel_info/" + label); }
    // Reads the id from the latest rank_pve request, which shows the floor the client asked for
    // whether or not a reply came.
    int requested_floor() { return last_request<client_game::RankPve>(GameCommand::rank_pve).id(); }
};

TEST_F(Trial, ARunBuysABuffEarnsGiftsAndEndsWithALoss) {
    // Three floors are passed. The edit comes before set_odds, whose log-on brings it to the
    // client.
    edit_role([](sandbox::Role& role) { role.info.set_rankpvesceneid(10003); });
    set_odds(Odds::sure_win);
    open();
    // This counts the floors up to the next gift, which comes at floor 5: 5 - 3 = 2. After the
    // loss below it is back at 5.
    EXPECT_EQ(info("Label_level_number"), "2");

    fight("Button_first");
    EXPECT_EQ(requested_floor(), 30004);
    EXPECT_EQ(text("Panel_buff/Label_level"), "4");
    EXPECT_EQ(text("Label_total_star"), "9");
    EXPECT_FALSE(shows("Panel_gift"));
    shot("trial_buffs");
    // Taken before the purchase, to be compared with what the server has stored afterwards.
    const EmpowermentLayer::Buff cheapest = EmpowermentLayer::buffs.at(0);
    tap("Panel_offers/Label_price");
    frame();
    EXPECT_FALSE(shows("Panel_buff"));
    // The first offer costs 5, so 9 stars become 4. The total earned stays at 9.
    EXPECT_EQ(info("Label_star_has"), "4");
    EXPECT_EQ(info("Label_star_get"), "9");
    EXPECT_THAT(texts("Panel_info"), Contains("3%"));
    // The purchase is not answered, so the server's own role is checked to see that it arrived.
    const client_game::RoleInfo saved = server->role(player.name).info();
    EXPECT_EQ(saved.star(), 4);
    ASSERT_EQ(saved.buffs_size(), 1);
    EXPECT_EQ(saved.buffs(0).type(), cheapest.type);

    fight("Button_third");
    EXPECT_EQ(requested_floor(), 10005);
    const MetaRankScene& floor = *MetaData::instance()->get_rank_scene(10005);
    EXPECT_EQ(text("Label_gift1"), concat(floor.itemNum1));
    EXPECT_EQ(text("Label_item_name3"), MetaData::instance()->item_name(floor.itemId3));
    shot("trial_gifts");
    // Once the gifts are accepted, opening the screen again must not offer them a second time.
    tap("Button_35");
    open();
    EXPECT_FALSE(shows("Panel_gift"));
    expect_state_equals_server();

    set_odds(Odds::sure_loss);
    open();
    // Read after the new log-on, so that the difference below comes from this fight alone.
    const int attempts = player.rank_pve_times;
    fight("Button_secend");
    EXPECT_EQ(requested_floor(), 20006);
    EXPECT_EQ(player.rank_pve_times, attempts - 1);
    // A loss ends the run: the floor returns to 0 and the bought buff is gone.
    EXPECT_EQ(info("Label_level_now"), "0");
    EXPECT_EQ(info("Label_level_number"), "5");
    EXPECT_THAT(texts("Panel_info"), testing::Not(Contains("3%")));
    EXPECT_FALSE(shows("Panel_gift") || shows("Panel_buff"));
}

TEST_F(Trial, AnOfferIsPricedByItsPlaceAndCanBeGivenUp) {
    player.star = 14;
    // The place in the list sets the price, 5 for the first and 15 for the second. Two of these
    // four offers are shown with a price.
    EmpowermentLayer::buffs = {
        {attribute::dodge, 25}, {attribute::speed, 100}, {attribute::hit, 1}, {attribute::hp, 1}};
    open();
    EXPECT_TRUE(log.take("unknown type 3"));
    EXPECT_EQ(count("Panel_offers/Label_price"), 2u);
    // Values count in tenths of a percent and the fraction is dropped: 25 gives 2%.
    EXPECT_EQ(text("Panel_offers/Button_fangyu/Label_number"), "2%");
    tap("Panel_offers/Button_sudu");
    frame();
    EXPECT_THAT(take_requests(), IsEmpty()) << "it costs 15";

    // The client books the purchase at once, without waiting for the server: 14 - 5 = 9 stars.
    ignore_next(GameCommand::choose_buff);
    tap("Panel_offers/Button_fangyu");
    EXPECT_EQ(player.star, 9);
    EXPECT_EQ(player.rank_pve_buffs[attribute::dodge], 25);
    EXPECT_EQ(info("Label_fangyu"), "0%");

    EmpowermentLayer::buffs = {{attribute::hp, 30}};
    open();
    tap("Panel_buff/Button_close");
    open();
    EXPECT_FALSE(shows("Panel_buff"));
    // The one request is the purchase above, so closing the panel sends nothing, and yet the offer
    // does not return.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::choose_buff));
}

// The choice has no answer: a refusal alone tells that the stars were not spent.
TEST_F(Trial, ARefusedBuffCostsNothingAndIsOfferedAgain) {
    player.star = 14;
    EmpowermentLayer::buffs = {{attribute::dodge, 25}, {attribute::speed, 100}};
    open();
    // The stars are taken on the tap, as in the test before, so the refusal has to give back all
    // 14, remove the buff and bring both offers back.
    refuse_next(GameCommand::choose_buff);
    tap("Panel_offers/Button_fangyu");
    frame();
    EXPECT_EQ(player.star, 14);
    EXPECT_EQ(player.rank_pve_buffs[attribute::dodge], 0);
    EXPECT_EQ(info("Label_fangyu"), "0%");
    EXPECT_EQ(count("Panel_offers/Label_price"), 2u);
}

TEST_F(Trial, AFightIsAskedForOnceAndNeedsAnAttempt) {
    open();
    expect_one_request_until_refused("Button_secend", GameCommand::rank_pve);
    EXPECT_EQ(requested_floor(), 20001);

    // Only the client's count is changed, so it is the client that has to stop the fight, with a
    // message and no request.
    player.rank_pve_times = 0;
    tap("Button_secend");
    frame();
    EXPECT_THAT(texts("MainUI"), Contains(Localization::instance()->error_des(tip::no_trial_attempts)));
    EXPECT_THAT(take_requests(), IsEmpty());
}

TEST_F(Trial, AReconnectShowsTheFloorWhoseReplyWasLost) {
    // The client stands at floor 4 while the server moves to 5 during the break. After the
    // reconnect the server's floor counts, and the next request is for floor 6.
    EmpowermentLayer::pass_rank_pve_id = 10004;
    open();
    lose_the_reply("Button_third", GameCommand::rank_pve,
                   [](sandbox::Role& role) { role.info.set_rankpvesceneid(10005); });
    EXPECT_EQ(info("Label_level_now"), "5");
    EXPECT_FALSE(shows("Panel_gift")) << "the floor before had none";
    tap("Button_third");
    until("FightUI");
    EXPECT_EQ(requested_floor(), 10006);
}

TEST_F(Trial, AboveTheLastFloorTheClimberIsToldWhyNothingFollows) {
    // Floor 40 is passed, so the tap would lead to 41. The player gets the error text and is not
    // left behind the loading cover.
    edit_role([](sandbox::Role& role) { role.info.set_rankpvesceneid(20040); });
    log_on_again();
    open();
    tap("Button_first");
    frame();
    EXPECT_THAT(texts("MainUI"),
                Contains(Localization::instance()->error_des(common::Fail::rank_pve_is_in_closing)));
    EXPECT_FALSE(shows("ToFightUILoading"));
}

TEST_F(Trial, MidnightEndsTheRunAndItsOffer) {
    edit_role([](sandbox::Role& role) { role.info.set_rankpvesceneid(10003); });
    log_on_again();
    // The offer is set before open, so that its panel is up when the hours pass.
    EmpowermentLayer::buffs = {{attribute::hp, 30}};
    open();
    // These hours carry the clock past midnight with the screen still open, which must reset
    // itself without being opened again.
    skip(std::chrono::hours(14));
    until_gone("Panel_buff");
    EXPECT_EQ(info("Label_level_now"), "0");
    EXPECT_EQ(info("Label_star_max"), "0");
    EXPECT_EQ(info("Label_level_max"), "17");
}

TEST_F(Trial, TheRankingIsSortedAndReplacedByEachReply) {
    open();
    tap("Button_ranking");
    frame();
    EXPECT_THAT(texts("ListView_ranking"), Contains(player.name));
    push(GameCommand::pve_rank,
         whole_message<client_game::GetPveRank>(
             "info {star: 12 name: 'B'} info {star: 30 name: 'A'} info {star: 7 name: 'C'}"));
    // Rows are numbered after sorting by stars, 30, 12, 7. The exact match also shows that the
    // player's row from the first reply is gone.
    EXPECT_THAT(texts("ListView_ranking"), ElementsAre("1", "A", "30", "2", "B", "12", "3", "C", "7"));
}

TEST_F(Trial, ALogOutLeavesNothingForTheNextRole) {
    // Static members outlive the screens and the role. Each is given a value other than its reset
    // state first, or the checks after the log-out would prove nothing.
    EmpowermentLayer::buffs = {{attribute::hp, 30}};
    EmpowermentLayer::pass_rank_pve_id = 10005;
    PlunderUI::_player.emplace_back();
    PveLayer::diff = difficulty::hard;
    tap("sdk_float");
    tap("sdk_log_out");
    until("LoginUI");
    EXPECT_THAT(EmpowermentLayer::buffs, IsEmpty());
    EXPECT_EQ(EmpowermentLayer::pass_rank_pve_id, 0);
    EXPECT_THAT(PlunderUI::_player, IsEmpty());
    EXPECT_EQ(PveLayer::diff, difficulty::easy);
}

}  // namespace
