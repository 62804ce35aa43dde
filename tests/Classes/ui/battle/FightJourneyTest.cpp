// From the hub into a battle and back, against the sandbox.
#include "Classes/data/Localization.h"
#include "Classes/data/MetaData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/battle/Dialog.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/hub/MainUI.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

namespace {

using namespace testing;
using client_game::PveACK, client_game::RankPveACK, client_game::RankPvpACK, client_game::RobPvpACK;

// Any screen that starts fights.
struct Challenger : Screen {
    FightRequest fight{*this};
};

class FightJourney : public HubTest {
protected:
    // The Challenger is added to the hub's layer on first use and found again after that, so
    // fights sent in one visit to the hub go through one FightRequest. After a battle the hub is a
    // new one, and the next call adds another.
    FightRequest& fight() {
        return (shows("Challenger") ? node<Challenger>("Challenger") : MainUI::this_layer->add<Challenger>())
            .fight;
    }

    void fight_stage(int stage, std::function<void()> undo = {}) {
        client_game::Pve request;
        request.set_id(stage);
        request.set_diff(difficulty::easy);
        fight().send({ReturnTo::stage}, GameCommand::pve, request, std::move(undo));
    }

    // A battle without a blow.
    template <class Ack>
    void answer_with(ReturnTo mode, GameCommand command, const std::string& fields, bool won = true) {
        // Nothing is requested here: the reply is pushed as if it had been asked for, so the mode
        // that decides the result screen has to be set before it. A defeat is a winnerId that is
        // not the player's.
        FightUI::expect({mode});
        push(command,
             whole_message<Ack>(concat("process {winnerId: '", won ? player.id : "", "'} ", fields)));
        until("Button_continue");
        wait(0.6f);
    }

    void tap_back_to_the_hub(const char* button) {
        tap(button);
        until("MainUI");
    }

    Player& player = *Player::instance();
};

TEST_F(FightJourney, AStageNotYetPassedIsFoughtBetweenItsDialogues) {
    // One below the stage fought, so 1010 counts as not yet passed and its dialogues are shown.
    player.max_pve_scene_id = 1009;
    fight_stage(1010);
    EXPECT_EQ(text("ToFightUILoading/LabelBMFont_loading"), "0%");
    until("Dialog");
    EXPECT_THAT(text("bubble_right/Label_line"), HasSubstr("It is mine."));
    tap_at(screen_center);
    EXPECT_FALSE(shows("bubble_right"));
    // Long enough for blows to fall if the battle ran behind the open dialogue. The first tap took
    // away only a bubble; two more close the dialogue.
    wait(5);
    shot("dialog");
    EXPECT_FALSE(shows("hp_number")) << "the battle waits";
    tap_at(screen_center);
    tap_at(screen_center);
    EXPECT_FALSE(shows("Dialog"));
    wait(0.9f);
    shot("battle_entrance");

    until("Dialog");
    tap_at(screen_center);
    tap_at(screen_center);
    EXPECT_THAT(take_sounds(), Contains("sounds/SHENGLI.ogg"));
    EXPECT_EQ(player.max_pve_scene_id, 1010);
    until("Button_review");
    tap("Button_review");
    EXPECT_THAT(text("bubble_right/Label_line"), HasSubstr("my roots"))
        << "a replay shows only the last line";
    tap_at(screen_center);
    until("Dialog");
    tap_at(screen_center);
    until("Button_continue");
    tap_back_to_the_hub("Button_continue");
    expect_state_equals_server();

    // The victory raised max_pve_scene_id from 1009 to 1010, so the same stage now counts as
    // passed and goes straight to the fighting.
    fight_stage(1010);
    until("FightUI");
    EXPECT_FALSE(shows("Dialog"));
}

TEST_F(FightJourney, EveryShippedDialogueCanBeShown) {
    for (const auto& [id, stage] : MetaData::instance()->_all_pve) {
        const auto* const lines = LoadDialogCsv::instance();
        // A stage without lines must give null and one with lines must not, so both sides of the
        // comparison are checked for each stage, before and after the battle.
        EXPECT_EQ(Dialog::create(id, true) == nullptr, lines->get_dialog_befor(id).empty()) << id;
        EXPECT_EQ(Dialog::create(id, false) == nullptr, lines->get_dialog_after(id).empty()) << id;
    }
}

TEST_F(FightJourney, ARefusalOrAReconnectTakesTheCoverAwayAndUndoes) {
    int undone = 0;
    refuse_next(GameCommand::pve);
    fight_stage(1001, [&] { ++undone; });
    // Sent while the first is still open, this one is dropped: one cover, one request to the
    // server, and one undo when the refusal arrives.
    fight_stage(1001);
    EXPECT_EQ(count("ToFightUILoading"), 1);
    until_gone("ToFightUILoading");
    EXPECT_EQ(undone, 1);
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::pve));

    // With no reply at all the cover stays up, until the reconnect removes it and runs the undo,
    // which brings the count from 1 to 2.
    ignore_next(GameCommand::pve);
    fight_stage(1001, [&] { ++undone; });
    wait(1);
    EXPECT_TRUE(shows("ToFightUILoading"));
    drop_link();
    reconnect();
    EXPECT_FALSE(shows("ToFightUILoading"));
    EXPECT_EQ(undone, 2);
}

TEST_F(FightJourney, EachKindOfVictoryShowsItsOwnSpoils) {
    answer_with<PveACK>(ReturnTo::stage, GameCommand::pve, "pveSceneId: 1020 star: 2");
    EXPECT_EQ(text("Panel_exp/Label_exp"), concat(MetaData::instance()->get_pve_scene(1020)->xp));
    shot("victory");
    tap_back_to_the_hub("Button_continue");

    // With this flag set, the result shows the level-up panel in place of the experience.
    player.main_chess_levelled = true;
    player.main_chess()->level = 25;
    answer_with<PveACK>(ReturnTo::stage, GameCommand::pve, "pveSceneId: 1001 star: 3");
    EXPECT_EQ(text("Panel_up/Label_tactics"), "6");
    EXPECT_FALSE(shows("Panel_exp"));
    shot("victory_level_up");
    tap_back_to_the_hub("Button_continue");

    answer_with<RobPvpACK>(ReturnTo::plunder_record, GameCommand::rob_replay, "money: 12840");
    EXPECT_EQ(text("Panel_plunder/Label_money"), "12840");
    shot("victory_plunder");
    tap_back_to_the_hub("Button_continue");

    // The reply counts ranks from 0, so rank 6 is shown as 7.
    answer_with<RankPvpACK>(ReturnTo::arena, GameCommand::rank_pvp, "rank: 6");
    EXPECT_EQ(text("Panel_jingji/Label_ranking"), "7");
    tap_back_to_the_hub("Button_continue");

    // Stars are written as a run of the digit 1, so six stars read "111111" in AtlasLabel_star2.
    answer_with<RankPveACK>(ReturnTo::trial, GameCommand::rank_pve, "sceneId: 20001 star: 6");
    EXPECT_EQ(text("AtlasLabel_star1"), "111");
    EXPECT_EQ(text("AtlasLabel_star2"), "111111");
    shot("victory_trial");
    tap_back_to_the_hub("Button_continue");
}

TEST_F(FightJourney, ADefeatLeadsBackOrToGrowingStronger) {
    // Each button leaves for the hub, so each needs a defeat of its own.
    for (const char* button : {"Button_continue", "Button_recut", "Button_enhance"}) {
        answer_with<PveACK>(ReturnTo::stage, GameCommand::pve, "pveSceneId: 1031", false);
        EXPECT_THAT(take_sounds(), Contains("sounds/SHIBAI.ogg"));
        shot("defeat");
        tap_back_to_the_hub(button);
    }
}

TEST_F(FightJourney, TheWorldBossCanBeFoughtAgainFromItsResult) {
    player.world_boss_times = 2;
    // A name left from another fight, which the boss's own has to replace by the time the next
    // battle shows r_name.
    FightUI::opp_name = "An earlier rival";
    push(GameCommand::world_boss_fight,
         whole_message<client_game::WorldBossFightACK>("process {playerInfo {tacId: -1 dps: 48210}}"));
    FightUI::return_to = ReturnTo::world_boss;
    until("WorldBossResultLayer");
    EXPECT_EQ(text("Label_hurt_now"), "48210");
    // Of the 2 fights the pushed result used one. Button_fight below uses the last, so the tap
    // after that is refused on the spot with a message.
    EXPECT_EQ(text("Label_dekaron_number"), "1");
    shot("boss_result");

    tap("Button_fight");
    until_gone("WorldBossResultLayer");
    until("FightUI");
    EXPECT_EQ(text("r_name"), "Cloud Devourer");
    tap("Button_speed");
    wait(8);
    shot("battle_boss");
    until("WorldBossResultLayer");
    // Empties the list, so that the check below sees only what the refused tap would have sent.
    take_requests();
    tap("Button_fight");
    wait(0.5f);
    EXPECT_THAT(texts("FightUI"), Contains(Localization::instance()->error_des(tip::no_world_boss_fights)));
    EXPECT_THAT(take_requests(), IsEmpty());
    tap_back_to_the_hub("Button_close");
}

}  // namespace
