/*
 * Runs the tutorial on a small script of four guides, written to the profile before the client
 * starts. A guide fires when its trigger is met, by a level reached, a stage fought or the arrival
 * in the hub, and then leads through its steps of speech, target or fight. The tests bring a role
 * to a guide, meet the trigger, and check what is shown, which touches pass and which step the
 * server is told. Progress is reported when a guide starts and not when it ends, so several tests
 * look at the requests as well as the screen.
 */
#include "Classes/ui/hub/GuideLayer.h"

#include "Classes/model/Player.h"
#include "Classes/ui/hub/MainUI.h"
#include "tests/support/HubTest.h"
#include "tests/support/WholeMessage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The veteran's next guide is 1000. Its second step's target is the portrait, which opens the player panel.
constexpr std::string_view guides = R"(<guide>
  <1000><trigger_type>0</trigger_type><display_ui>1</display_ui><v1>49</v1><step>
    <a><rect/><delay_time>0.5</delay_time>
       <dialog><pic>ui/yindao/1119.png</pic><str>You have grown, disciple. Come and see how far you have climbed.</str></dialog></a>
    <b><rect><pos_x>58</pos_x><pos_y>584</pos_y><w>96</w><h>96</h><png>guide_hole_round.png</png></rect>
       <dialog><pic>0</pic><str>Let me see.</str></dialog><delay_time>0</delay_time></b>
  </step></1000>
  <1001><trigger_type>1</trigger_type><display_ui>0</display_ui><v1>1004</v1><step>
    <a><dialog><pic>0</pic><str>Won!</str></dialog><delay_time>0</delay_time></a>
  </step></1001>
  <1002><trigger_type>2</trigger_type><display_ui>0</display_ui><v1>0</v1><step>
    <a><dialog><pic>0</pic><str>Onwards.</str></dialog><delay_time>0.1</delay_time></a>
    <b><dialog/><rect/><delay_time>0</delay_time><pve_id>1010</pve_id></b>
  </step></1002>
  <1003><trigger_type>0</trigger_type><display_ui>1</display_ui><v1>60</v1><step>
    <a><rect><pos_x>924</pos_x><pos_y>609</pos_y><w>52</w><h>52</h><png>guide_hole_small.png</png></rect><delay_time>0</delay_time></a>
    <b><rect><pos_x>568</pos_x><pos_y>54</pos_y><w>156</w><h>52</h><png>guide_hole_button.png</png></rect><delay_time>0</delay_time></b>
    <c><rect><pos_x>930</pos_x><pos_y>40</pos_y><w>52</w><h>52</h><png>guide_hole_small.png</png></rect><delay_time>0</delay_time></c>
    <d><rect><pos_x>98</pos_x><pos_y>80</pos_y><w>128</w><h>140</h><png>guide_hole_card.png</png></rect><delay_time>0</delay_time></d>
  </step></1003>
</guide>)";

class Tutorial : public HubTest {
protected:
    // The script has to be in place before the base class starts the client, which would otherwise
    // begin without it.
    void SetUp() override {
        profile.write("data/guide.xml", guides);
        HubTest::SetUp();
    }

    // Tells the client of a new level for the leader, as the server would. This is what sets off
    // the guides that wait for a level.
    void reach_level(int level) {
        push(GameCommand::chess_xp_level,
             whole_message<client_game::ChessXpLevelInform>(
                 concat("info { chessId: ", player.main_chess_id, " lv: ", level, " }")));
    }

    // Changes the role in the client's model alone. With a new id the guide layer has to treat it
    // as another role, and the return to the hub lets a guide that needs no further trigger start
    // at once.
    void become_role_at(int guide) {
        player.id = "another";
        player.guide_step = guide;
        driver::return_to_hub(*this);
    }

    int reported_step() { return last_request<client_game::GuideStep>(GameCommand::guide_step).s(); }
    static bool is_showing() { return GuideLayer::guide_layer()->is_showing(); }

    Player& player = *Player::instance();
};

TEST_F(Tutorial, AGuideWaitsForItsLevelAndLetsOnlyItsTargetThrough) {
    reach_level(48);
    EXPECT_FALSE(is_showing());
    EXPECT_THAT(take_requests(), IsEmpty());

    reach_level(49);
    shot("guide_dialog");
    // The step after guide 1000 is saved as soon as that guide starts, while its first dialogue is
    // still open.
    EXPECT_EQ(reported_step(), 1001);
    EXPECT_EQ(player.guide_step, 1001);
    EXPECT_EQ(picture("GuideLayer/portrait"), "ui/yindao/1119.png");
    EXPECT_FALSE(shows("YDSZ"));

    // The first tap ends the dialogue but does not reach the button under it. The second falls
    // into the step's delay of 0.5 seconds and is swallowed too.
    tap_at(center_of("Button_team_info"));
    tap_at(center_of("button_hide"));  // during the delay
    wait(0.3f);
    EXPECT_FALSE(shows("TeamLayer") || shows("Spotlight"));
    // Now 0.9 seconds have passed, more than the delay, and the target is shown.
    wait(0.6f);
    shot("guide_target");
    EXPECT_EQ(text("GuideLayer/speech"), "Let me see.");
    // The script's picture 0 stands for the leader's portrait.
    EXPECT_EQ(picture("GuideLayer/portrait"), "ui/yindao/1901.png");
    EXPECT_EQ(node("YDSZ").position(), (Vec2{58, 584}));

    // The target is 96 wide around x = 58, so it ends at 106, and 110 is just outside.
    tap_at({110, 584});  // the same button, beside the target
    EXPECT_FALSE(shows("TeamLayer"));
    EXPECT_THAT(take_sounds(), IsEmpty());
    // Near the corner of the target, which spans 10 to 106 and 536 to 632. The point is about 54
    // from the centre, outside a circle of radius 48, so the whole rectangle lets touches through
    // although its picture is round.
    tap_at({20, 545});
    EXPECT_FALSE(is_showing() || shows("Spotlight") || shows("speech") || shows("YDSZ"));
    tap("TeamLayer/Button_close");
}

// The hand is measured by the pixels that it changes, beside an edge and then, in the same pose, in the
// middle of the screen.
TEST_F(Tutorial, ThePointingHandStaysOnTheScreenBesideEveryEdge) {
    become_role_at(1003);
    reach_level(60);
    wait(0.1f);
    Node& hand = node("YDSZ");
    // Draws the screen without and with the hand and counts the pixels that differ. No time passes
    // between the two, so nothing else has moved. Differences of up to 24, summed over the three
    // channels, are ignored.
    const auto pixels_shown = [&] {
        hand.set_visible(false);
        const engine::Bitmap without = pixels();
        hand.set_visible(true);
        const engine::Bitmap with = pixels();
        int changed = 0;
        for (std::size_t i = 0; i < with.pixels.size(); ++i) {
            const Color a = with.pixels[i], b = without.pixels[i];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
        return changed;
    };
    // The targets of guide 1003 in the order of its steps. The tap at the end of each round leads
    // to the next.
    for (const Vec2 fingertip : {Vec2{924, 609}, Vec2{568, 54}, Vec2{930, 40}, Vec2{98, 80}}) {
        SCOPED_TRACE(concat(fingertip.x, ", ", fingertip.y));
        ASSERT_TRUE(is_showing());
        ASSERT_EQ(hand.position(), fingertip);
        const int beside_the_edge = pixels_shown();
        hand.set_position(screen_center);
        const int whole = pixels_shown();
        // Without this a hand that is not drawn at all would pass, as 0 is at least 0.9 * 0.
        EXPECT_GT(whole, 1000);
        // If 2000 pixels change in the middle, at least 1800 must change beside the edge.
        EXPECT_GE(beside_the_edge, 0.9 * whole);
        hand.set_position(fingertip);
        tap_at(fingertip);
        wait(0.1f);
    }
    EXPECT_FALSE(is_showing());
}

TEST_F(Tutorial, AGuideSavedAheadStillFiresAfterItsFight) {
    become_role_at(1001);
    // Guide 1001 waits for stage 1004, so the fight in stage 1003 neither saves nor starts it.
    GuideLayer::guide_layer()->save_step_info(guide_trigger::stage_fought, 1003);
    show(MainUI::scene_pve(1003));
    EXPECT_EQ(player.guide_step, 1001);

    GuideLayer::guide_layer()->save_step_info(guide_trigger::stage_fought, 1004);
    // The step is saved before the fight's result is shown, yet the guide must still appear on the
    // return from stage 1004, although the saved step is already past it.
    EXPECT_EQ(reported_step(), 1002);
    EXPECT_FALSE(is_showing());
    show(MainUI::scene_pve(1004));
    EXPECT_EQ(text("GuideLayer/speech"), "Won!");
    EXPECT_EQ(reported_step(), 1002);
}

TEST_F(Tutorial, AFightStepMarksTheChaptersEndSavesAheadAndFights) {
    // The stage must count as not yet won for the step to lead into it.
    player.pve_stars[difficulty::easy].erase(1010);
    become_role_at(1002);
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::guide_step));

    // Without an answer no battle opens, and the requests can be examined from the hub.
    ignore_next(GameCommand::pve);
    tap_at(screen_center);
    wait(0.2f);
    // The second guide_step goes out before the fight, so the progress is kept even if the battle
    // is never finished.
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::guide_step, GameCommand::pve));
    EXPECT_EQ(reported_step(), 1004);
    EXPECT_EQ(last_request<client_game::Pve>(GameCommand::pve).id(), 1010);
    EXPECT_EQ(player.marked_last_stage_id, 1010);
}

TEST_F(Tutorial, AGuideSurvivesANewHubButBlocksNoOtherSceneOrRole) {
    reach_level(49);
    tap_at(screen_center);
    // The dialogue has ended but its delay of 0.5 seconds is still running, so the new hub has to
    // carry on with the second step.
    driver::return_to_hub(*this);  // before the next step's turn
    until("Spotlight");

    Button& elsewhere = show<Layer>().add<Button>("button_red.png");
    elsewhere.set_position(screen_center);
    bool pressed = false;
    elsewhere.on_click([&] { pressed = true; });
    // The centre is outside the target, where a guide in the hub would swallow the tap. In another
    // scene it must pass.
    tap_at(screen_center);
    EXPECT_TRUE(pressed);

    // The new role is at the same guide but has not met its level, so nothing of the former role's
    // guide may remain. The guide then fires anew.
    become_role_at(1000);
    EXPECT_FALSE(is_showing() || shows("Spotlight"));
    reach_level(49);
    EXPECT_TRUE(is_showing());
}

TEST_F(Tutorial, ADialogueThatABattleInterruptsWaitsForTheNextHub) {
    become_role_at(1002);
    Button& elsewhere = show<Layer>().add<Button>("button_red.png");
    elsewhere.set_position(screen_center);
    int presses = 0;
    elsewhere.on_click([&] { ++presses; });
    // A guide still listening would lose the first tap to its dialogue. Both must reach the
    // button, and the dialogue must still be there in the next hub.
    tap_at(screen_center);
    tap_at(screen_center);
    EXPECT_EQ(presses, 2);

    show(MainUI::scene());
    EXPECT_EQ(text("speech"), "Onwards.");
}

}  // namespace
