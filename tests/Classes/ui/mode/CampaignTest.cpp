/*
 * Plays the campaign on a client that is linked to the sandbox, from the chapter map through the
 * stage popup to a fight or a sweep and back. Campaign has the steps that the tests share, and
 * Sweep starts with the sweep popup already open. Records are changed on the server through
 * edit_role(), or in the client's Player alone where only the screen is tested. Replies can be
 * refused, ignored or pushed by hand to hold the client at a given moment. Where a test ends with
 * both sides in step, the comparisons with the server check that.
 */
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/data/Parse.h"
#include "Classes/model/Player.h"
#include "Classes/ui/mode/PveLayer.h"
#include "Sandbox/rules/Role.h"
#include "Sandbox/rules/Stages.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

// The veteran has full stars in chapters 1 to 3 on easy, and in chapter 1 on normal.
class Campaign : public HubTest {
protected:
    // The map reads the wanted chapter from the player when it opens. With Player::none it chooses
    // the chapter itself.
    void open_map(int chapter) {
        player.return_big_scene_id = chapter;
        tap("MainUI/Button_pve");
    }

    // Opens the stage's own chapter if the map is not up yet. If it is, the map stays as it is, so
    // the caller must have the right chapter and difficulty showing.
    void open_stage(int id) {
        if (!shows("PveLayer")) open_map(stage(id).bigId);
        auto& list = node<ListView>("ListView_xiaoguan");
        // Scrolls the stage into view first, because the tap goes to a point on the screen and
        // would miss a stage outside it.
        list.reveal(list.child(id)->box());
        tap_at(list.child(id)->world_box().center());
    }

    // From the fight button back to the map.
    void fight() {
        tap("DetailSmallStageLayer/Button_fight");
        until("the result", [&] {
            // Dialogs come up during the fight and hold it until they are tapped away.
            if (shows("Dialog")) tap_at(screen_center);
            return shows("FightUI/Button_continue");
        });
        wait(3);
        tap("FightUI/Button_continue");
        until("PveLayer");
    }

    // Sets the count on both sides, for the server checks it against the limit and the client
    // shows it. Changing one alone would make the comparison fail.
    void set_fights_today(int id, int count) {
        edit_role(
            [=](sandbox::Role& role) { sandbox::tally(*role.info.mutable_pvetimes(), id).set_n(count); });
        player.pve_times[id] = count;
    }

    // Drops the records from this id on, for each difficulty and in the client only. The server
    // still has them, so a test that uses this cannot compare the two afterwards.
    void forget_stages_from(int first) {
        for (auto& records : player.pve_stars) records.erase(records.lower_bound(first), records.end());
    }

    bool says(int tip, const std::string& argument = {}) {
        const std::string notice = fill_in(Localization::instance()->error_des(tip), argument);
        return testing::Value(texts("MainUI"), Contains(notice));
    }

    std::string count_on_map(int id) {
        return node("ListView_xiaoguan").child(id)->get<Text>("level_number").text();
    }
    // The campaign's part of the role, as the client has it and as the server has it.
    void expect_campaign_equals_server() {
        // Boils a role down to named numbers, so that a failure says which one differs. Zeros are
        // left out, because an entry of 0 and a missing one mean the same and the two sides may
        // differ in that.
        const auto campaign = [](const Player& role) {
            std::map<std::string, int> facts;
            for (int diff = 0; diff < difficulty::count; ++diff) {
                for (const auto& [id, stars] : role.pve_record_by_diff(diff))
                    if (stars != 0) facts[concat("stars of ", id, " at ", diff)] = stars;
            }
            for (const auto& [id, fights] : role.pve_times)
                if (fights != 0) facts[concat("fights today at ", id)] = fights;
            facts["free resets"] = role.pve_reset_times;
            return facts;
        };
        frame();
        // There is one Player, so the server's role is loaded into it for a moment and the
        // client's state is put back from the copy. Both sides thus go through the same reading
        // code. The check comes last, when the player is whole again.
        const Player kept = player;
        player.init(server->role_info(kept.name));
        const auto on_server = campaign(player);
        player = kept;
        EXPECT_EQ(campaign(player), on_server);
    }

    int chapter() { return node<PveLayer>("PveLayer").chapter(); }
    bool is_grey(int chapter) { return node(concat("page", chapter, "/ImageView")).color() != colors::white; }
    // The id must be one that the data has, since the result is used without a check.
    static const MetaPveScene& stage(int id) { return *MetaData::instance()->get_pve_scene(id); }

    Player& player = *Player::instance();
};

TEST_F(Campaign, AWonStageShowsItsLootBackOnTheMap) {
    open_map(2);
    tap("Button_normal");
    // A drag to the right turns back one chapter, from 2 to 1.
    drag({300, 400}, {600, 400});
    wait(0.3f);
    ASSERT_EQ(chapter(), 1);
    tap("Button_hard");
    shot("map_hard");
    open_stage(1005);
    EXPECT_TRUE(shows("Label_hard") && !shows("Label_eazy"));
    // Hard pays four times the stage's experience, and the coins below follow the same factor.
    EXPECT_EQ(text("LabelBMFont_get_exp"), concat(4 * stage(1005).xp));
    tap("Button_freind2");
    shot("stage_detail");
    // Worked out before the fight, while the popup still shows the price: the coins now, less the
    // mercenary, plus four times the stage's coins.
    const int coins_after = player.money - std::stoi(text("Button_freind2/cost")) + 4 * stage(1005).money;
    take_requests();

    fight();
    EXPECT_THAT(take_requests(), testing::IsSupersetOf({GameCommand::pve_hire_chess, GameCommand::pve}));
    EXPECT_EQ(chapter(), 1);
    EXPECT_EQ(player.money, coins_after);
    EXPECT_GT(player.pve_record(1005, difficulty::hard), 0);
    EXPECT_EQ(picture("PveLayer/LootSoulLayer/chess_icon/icon"), "1010.png");
    shot("map_loot");
    tap("button_ok");
    EXPECT_EQ(count_on_map(1005), concat("1/", stage(1005).timesLimit));
    expect_state_equals_server();
    expect_campaign_equals_server();
}

TEST_F(Campaign, TheMapOpensOnTheChapterThatTheLastBattleCallsFor) {
    // Leaves the stages up to 1053 won, so chapter 6 is the furthest one reached.
    forget_stages_from(1054);
    const struct {
        // The first two are set before the map opens, the others are expected after it. Without a
        // battle the map opens on chapter 6. A marked 1020 has been won and leads from 2 on to 3,
        // while 1050 is used up without leaving 5. The record of 1060 was dropped, so its mark
        // waits for a win.
        int fought_in, marked, shown, marked_after;
    } cases[] = {
        {Player::none, Player::none, 6, Player::none},
        {2, Player::none, 2, Player::none},
        {2, 1020, 3, Player::none},
        {5, 1050, 5, Player::none},
        {6, 1060, 6, 1060},
    };
    for (const auto& [fought_in, marked, shown, marked_after] : cases) {
        player.marked_last_stage_id = marked;
        open_map(fought_in);
        EXPECT_EQ(chapter(), shown);
        EXPECT_FLOAT_EQ(center_of(concat("page", shown)).x, screen_center.x);
        EXPECT_EQ(player.marked_last_stage_id, marked_after);
        EXPECT_EQ(player.return_big_scene_id, Player::none);
        tap("Button_back");
    }

    // On normal the last stage has long been won on easy; only a win on normal leads on.
    PveLayer::diff = difficulty::normal;
    // A record with no stars is not a win, so the map stays on 2 and keeps the mark. One star
    // below is enough to lead on to 3.
    player.pve_stars[difficulty::normal][1020] = 0;
    player.marked_last_stage_id = 1020;
    open_map(2);
    EXPECT_EQ(chapter(), 2);
    EXPECT_EQ(player.marked_last_stage_id, 1020);
    tap("Button_back");
    player.pve_stars[difficulty::normal][1020] = 1;
    player.marked_last_stage_id = 1020;
    open_map(2);
    EXPECT_EQ(chapter(), 3);
    EXPECT_EQ(player.marked_last_stage_id, Player::none);
}

TEST_F(Campaign, OnlyReachedStagesAndChaptersAreOpen) {
    forget_stages_from(1013);
    open_map(Player::none);
    shot("map_partly_open");
    // Chapter 2 shows the won stages 1011 and 1012 and the next one, 1013, which makes three
    // buttons and two rows of stars.
    EXPECT_EQ(count("Button_stage"), 3);
    EXPECT_EQ(count("img_star"), 2);
    EXPECT_TRUE(shows("img_locked") && shows("page3/img_suo") && !shows("page1/img_suo"));
    tap("Button_normal");
    EXPECT_TRUE(says(tip::normal_locked));
    // The refused choice must not stick in the static difficulty, which the next map would start
    // with.
    EXPECT_EQ(PveLayer::diff, difficulty::easy);

    // A locked chapter can still be looked at, but it offers no stage.
    tap("page3/ImageView");
    wait(0.3f);
    EXPECT_EQ(chapter(), 3);
    EXPECT_EQ(count("Button_stage"), 0);
    EXPECT_TRUE(shows("Button_eazy"));
}

TEST_F(Campaign, TheFirstChapterLosesItsGreyAndAStrangeDifficultyFallsBack) {
    // Two stars instead of three on one stage are enough to close chapter 1 on normal. Chapter 2
    // has full stars on easy and stays open.
    player.pve_stars[difficulty::easy][1001] = 2;
    PveLayer::diff = difficulty::normal;
    open_map(2);
    EXPECT_TRUE(is_grey(1) && !is_grey(2));
    tap("Button_eazy");
    EXPECT_FALSE(is_grey(1) || shows("page1/img_suo"));
    tap("Button_back");

    forget_stages_from(1002);
    // The difficulty is static and can come from a role that had got further. With only 1001 won
    // hard is not open, so the map goes back to easy and shows 1001 and 1002.
    PveLayer::diff = difficulty::hard;
    open_map(Player::none);
    EXPECT_EQ(PveLayer::diff, difficulty::easy);
    EXPECT_EQ(count("Button_stage"), 2);
}

TEST_F(Campaign, AThinFormationIsPointedOut) {
    open_map(1);
    EXPECT_FALSE(says(tip::formation_not_full));
    tap("Button_back");
    // Two places are emptied, and the map gives its notice when it opens, so it has to be opened
    // again.
    player.tactics->set_chess(0, ChessTactics::none);
    player.tactics->set_chess(1, ChessTactics::none);
    open_map(1);
    EXPECT_TRUE(says(tip::formation_not_full));
}

TEST_F(Campaign, MercenariesAreChosenOneAtATimeFromTheLatestList) {
    open_stage(1010);
    tap("Button_freind4");
    // Just enough for the first mercenary at 100 and one coin short for the third at 101.
    player.money = 100;
    // The new list has three entries, so the fourth place, chosen a moment ago, becomes empty and
    // the choice must go with it. The first entry has no name, and the button has to find one.
    push(GameCommand::chess_to_hire, whole_message<client_game::RandomChessToHire>(R"(
        chess { chessId: 1001 money: 100 roleId: "a" } chess { chessId: 1002 money: 50 roleId: "b" name: "Mei" }
        chess { chessId: 1003 money: 101 roleId: "c" name: "Lu" })"));
    EXPECT_NE(text("Button_freind1/name"), "");
    take_sounds();
    tap("Button_freind4");
    // A tap on the empty place does nothing at all, not even a sound.
    EXPECT_THAT(take_sounds(), IsEmpty());
    tap("Button_freind3");
    EXPECT_EQ(node("DetailSmallStageLayer/img_notice").opacity(), 255);
    shot("stage_detail_too_dear");
    EXPECT_FALSE(shows("img2") || shows("Button_freind4/name"));

    tap("Button_freind1");
    // A second tap on the same mercenary takes the choice back.
    tap("Button_freind1");
    EXPECT_FALSE(shows("img2"));
    tap("Button_freind1");
    // Choosing another one moves the mark, so there is still just one, and the request carries its
    // role id "b".
    tap("Button_freind2");
    EXPECT_EQ(count("img2"), 1);
    // With both requests unanswered the popup stays up, and what it sent can be looked at.
    ignore_next(GameCommand::pve_hire_chess);
    ignore_next(GameCommand::pve);
    tap("DetailSmallStageLayer/Button_fight");
    EXPECT_EQ(last_request<client_game::PveHireChess>(GameCommand::pve_hire_chess).id(), "b");
}

TEST_F(Campaign, ARefusedFightFreesTheScreen) {
    // Makes the stage unwon, so that the fight for it leaves a mark for the map.
    player.pve_stars[difficulty::easy][1010] = 0;
    open_stage(1010);
    refuse_next(GameCommand::pve);
    tap("DetailSmallStageLayer/Button_fight");
    // The mark is set when the fight is asked for and the refusal leaves it. The map does not act
    // on it before the stage is won.
    EXPECT_EQ(player.marked_last_stage_id, 1010);
    EXPECT_FALSE(shows("ToFightUILoading"));

    ignore_next(GameCommand::pve);
    tap("DetailSmallStageLayer/Button_fight");
    EXPECT_TRUE(shows("ToFightUILoading"));
    // A lost link means that the answer will never come, so the reconnect has to free the button
    // just as a refusal does.
    drop_link();
    reconnect();
    tap("DetailSmallStageLayer/Button_fight");
    until("FightUI");
}

TEST_F(Campaign, ARefusedMercenaryLeavesTheFightUnderWay) {
    open_stage(1010);
    tap("Button_freind1");
    refuse_next(GameCommand::pve_hire_chess);
    // The fight's own answer is held back, so the refusal of the mercenary is the only one that
    // arrives.
    ignore_next(GameCommand::pve);
    tap("DetailSmallStageLayer/Button_fight");
    EXPECT_TRUE(shows("ToFightUILoading"));
    EXPECT_FALSE(node("DetailSmallStageLayer/Button_fight").is_touchable());

    // This refusal names the fight's command, and only that one closes the loading screen and
    // frees the button.
    push(GameCommand::fail,
         whole_message<common::Fail>(concat("opCode: ", CommandNumber(GameCommand::pve).value())));
    EXPECT_FALSE(shows("ToFightUILoading"));
    EXPECT_TRUE(node("DetailSmallStageLayer/Button_fight").is_touchable());
}

TEST_F(Campaign, WithoutEnergyTheFightButtonOffersThePotion) {
    open_stage(1010);
    edit_role([](sandbox::Role& role) { role.info.set_energy(0); });
    EXPECT_EQ(text("LabelBMFont_has_energy"), "0/20");
    tap("DetailSmallStageLayer/Button_fight");
    tap("ItemUsesLayer/Button_use");
    // One potion gives 10, and both the popup and the map beneath it must show the new value.
    EXPECT_EQ(text("LabelBMFont_has_energy"), "10/20");
    EXPECT_EQ(text("PveLayer/LabelBMFont_energy"), "10/20");
}

TEST_F(Campaign, WithoutAPotionEnergyIsBoughtForGold) {
    open_stage(1010);
    edit_role([](sandbox::Role& role) {
        role.info.set_energy(0);
        // Takes away all potions that the role has, so the popup can only sell one.
        role.pay({item_id::energy_potion, role.count_of(item_id::energy_potion)});
    });
    const int gold = player.gold;
    tap("DetailSmallStageLayer/Button_fight");
    // The buy button is locked until the price is known, and a tap before that would be lost.
    until("the price", [this] { return node("ItemUsesLayer/Button_buy_use").is_touchable(); });
    tap("ItemUsesLayer/Button_buy_use");
    EXPECT_FALSE(shows("ItemUsesLayer"));
    EXPECT_LT(player.gold, gold);
    EXPECT_EQ(text("LabelBMFont_has_energy"), concat(player.energy, "/20"));
    EXPECT_GT(player.energy, 0);
    expect_state_equals_server();
}

TEST_F(Campaign, AUsedUpStageIsResetForFreeAndThenForGold) {
    const int limit = stage(1010).timesLimit;
    edit_role([](sandbox::Role& role) {
        // One free reset is left, and the gold is one short of the 15 that the next reset costs.
        role.info.set_pveresettimes(1);
        role.info.set_gold(14);
    });
    // Loads the changed role into the client before the counts are set, which a later log-on would
    // replace.
    log_on_again();
    set_fights_today(1010, limit);
    open_stage(1010);
    tap("DetailSmallStageLayer/Button_fight");
    EXPECT_TRUE(says(tip::stage_limit));
    wait(4);
    shot("stage_detail_reset");
    refuse_next(GameCommand::reset_pve_times);
    // The first tap is refused and must leave the free reset unspent, so the same button works at
    // the second tap.
    tap("Button_reset/img_free");
    tap("Button_reset/img_free");
    EXPECT_FALSE(shows("Button_reset"));
    EXPECT_EQ(text("AtlasLabel_level_number"), "0");
    EXPECT_EQ(count_on_map(1010), concat("0/", limit));

    set_fights_today(1010, limit);
    edit_role([](sandbox::Role& role) { role.info.set_money(1); });
    EXPECT_EQ(text("Button_reset/img_gold/Label_number"), "15");
    tap("Button_reset");
    EXPECT_TRUE(says(tip::not_enough, Localization::instance()->gold_name));
    // Exactly the price, which must be enough and leaves 0.
    edit_role([](sandbox::Role& role) { role.info.set_gold(15); });
    tap("Button_reset");
    EXPECT_EQ(player.gold, 0);
    EXPECT_FALSE(shows("Button_reset"));
    expect_campaign_equals_server();
}

TEST_F(Campaign, ANewDayStartsTheCountsAfresh) {
    const int limit = stage(1010).timesLimit;
    set_fights_today(1010, limit);
    open_stage(1010);
    ASSERT_TRUE(shows("Button_reset"));
    // Takes the clock into the next day while the popup is open. The popup and the map have to
    // start their counts again without a tap.
    skip(std::chrono::hours(14));
    until_gone("Button_reset");
    EXPECT_EQ(text("AtlasLabel_level_number"), "0");
    EXPECT_EQ(count_on_map(1010), concat("0/", limit));
    expect_campaign_equals_server();
    // The server must have started the day afresh as well, or it would refuse this fight.
    tap("DetailSmallStageLayer/Button_fight");
    until("FightUI");
}

class Sweep : public Campaign {
protected:
    void SetUp() override {
        Campaign::SetUp();
        edit_role([](sandbox::Role& role) { role.info.set_energy(20); });
        open_stage(swept);
        tap("Button_fight_saodang");
        // Drops what opening the popups has sent, so that the tests see only the sweep's own
        // requests.
        take_requests();
    }

    static constexpr int swept = 1003;
};

TEST_F(Sweep, FiveFightsAreCountedAndPaid) {
    const int coins = player.money;
    tap("Button_sweep");
    // Long enough for the bar to run full, as the result is shown only after that.
    wait(1.1f);
    EXPECT_EQ(text("Label_get_money"), concat(player.money - coins));
    EXPECT_EQ(text("AtlasLabel_level_number"), "5");
    EXPECT_EQ(count_on_map(swept), concat("5/", stage(swept).timesLimit));
    // Five fights at 1 energy each take the 20 down to 15.
    EXPECT_EQ(player.energy, 15);
    expect_state_equals_server();
    expect_campaign_equals_server();
}

TEST_F(Sweep, TheSummedLootWaitsForBothTheBarAndTheReply) {
    // Item 70010 comes in two parts, 2 and 1, and must be shown once with 3. Item 10002 goes
    // before it with 1, by id and not by the order of the reply. Item 1 gets no place among the
    // items, so two numbers are shown.
    const auto reply = whole_message<client_game::PveRapidPassACK>(R"(
        loot { itemId: 70010 num: 2 } loot { itemId: 1 num: 500 } loot { itemId: 70010 num: 1 }
        loot { itemId: 10002 num: 1 })");
    answer_next(GameCommand::pve_rapid_pass, reply);
    tap("Button_sweep");
    // The reply is already here but the bar still runs, so nothing may be shown yet.
    wait(0.8f);
    shot("sweep_running");
    EXPECT_FALSE(shows("Label_get_exp") || shows("Button_sweep"));
    wait(0.3f);
    shot("sweep_result");
    EXPECT_EQ(count("Label_item_number"), 2);
    EXPECT_EQ(text("Label_item_number[0]"), "1");
    EXPECT_EQ(text("Label_item_number[1]"), "3");

    ignore_next(GameCommand::pve_rapid_pass);
    tap("Button_sweep");
    // Now the bar has long been full and the reply is missing. The result must wait for it, and
    // the button stays away so that no second sweep can start.
    wait(2);
    EXPECT_FALSE(shows("Label_item_number") || shows("Button_sweep"));
    push(GameCommand::pve_rapid_pass, reply);
    EXPECT_EQ(count("Label_item_number"), 2);
}

TEST_F(Sweep, EachGateHasItsNotice) {
    const auto expect_refusal = [&](int tip, const std::string& argument = {}) {
        tap("Button_sweep");
        EXPECT_TRUE(says(tip, argument)) << tip;
    };
    // At first all four gates are shut: stars, fights left, energy and level. Each step opens the
    // one just reported, so the notices also show the order of the checks.
    player.pve_stars[difficulty::easy][swept] = 2;
    // Leaves four fights, one too few for a sweep of five. Taking one off the count below makes it
    // fit exactly.
    player.pve_times[swept] = stage(swept).timesLimit - 4;
    player.energy = 4;
    player.vip_lv = 0;
    player.main_chess()->level = 19;
    expect_refusal(tip::sweep_needs_three_stars);
    ++player.pve_stars[difficulty::easy][swept];
    expect_refusal(tip::stage_limit);
    --player.pve_times[swept];
    expect_refusal(tip::not_enough, Localization::instance()->energy_name);
    ++player.energy;
    expect_refusal(tip::sweep_locked);
    // The client refuses by itself, so the server has not been asked so far. Level 20 then opens
    // the last gate and one request goes out.
    EXPECT_THAT(take_requests(), IsEmpty());
    ++player.main_chess()->level;
    tap("Button_sweep");
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::pve_rapid_pass));
}

TEST_F(Sweep, ARefusalOrAReconnectUndoesTheCountOnce) {
    set_fights_today(swept, 2);
    refuse_next(GameCommand::pve_rapid_pass);
    tap("Button_sweep");
    EXPECT_EQ(player.pve_times_today(swept), 2);

    ignore_next(GameCommand::pve_rapid_pass);
    tap("Button_sweep");
    // The five fights are counted at the tap, before any answer, so 2 becomes 7.
    EXPECT_EQ(player.pve_times_today(swept), 7);
    drop_link();
    reconnect();
    // The server never counted the sweep, so its five are taken off again, once: 7 goes back to 2
    // and not below it.
    EXPECT_EQ(player.pve_times_today(swept), 2);
    EXPECT_TRUE(shows("Button_sweep") && !shows("img_sweep_time"));
    expect_campaign_equals_server();
}

TEST_F(Sweep, OnlyItsOwnRefusalUndoesTheCountEvenAfterThePopupHasClosed) {
    const auto refuse = [&](GameCommand command) {
        push(GameCommand::fail, whole_message<common::Fail>(concat("opCode: ", static_cast<int>(command))));
    };
    tap("Button_sweep");
    // The first sweep is answered and its five stay counted. The button comes back when the result
    // is shown.
    until("Button_sweep");
    ignore_next(GameCommand::pve_rapid_pass);
    tap("Button_sweep");
    // A refusal of some other command must leave the waiting sweep alone, so the count stays at 5
    // and 5.
    refuse(GameCommand::chess_to_hire);
    EXPECT_EQ(player.pve_times_today(swept), 10);
    tap("SweepFightLayer/Button_close");
    refuse(GameCommand::pve_rapid_pass);
    // The first refusal takes the count from 10 to 5, even with the popup closed. The second finds
    // no sweep waiting and must not touch the five that were really fought.
    refuse(GameCommand::pve_rapid_pass);
    EXPECT_EQ(player.pve_times_today(swept), 5);
}

}  // namespace
