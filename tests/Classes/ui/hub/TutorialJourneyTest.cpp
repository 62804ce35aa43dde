// A new role plays the game's own guides, touching only where they point.
#include "Classes/data/GuideData.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "Shared/GameIds.h"
#include "tests/support/HubTest.h"

namespace {

// What the steps with a rectangle are meant to point at, guide by guide.
const std::map<int, std::vector<std::string>> targets = {
    {1, {"PveLayer/Button_stage[0]", "DetailSmallStageLayer/Button_fight"}},
    {2,
     {"LootEquipmentLayer/Button_wear", "ChessInfo/equip_img0", "ChangeEquipLayer/Button_on",
      "ChessInfo/Button_close", "PveLayer/Button_stage[1]", "DetailSmallStageLayer/Button_fight"}},
    {3,
     {"LootEquipmentLayer/Button_continue", "PveLayer/Button_back", "ScrollView_pve/button_shop",
      "RecruitChessUI/Button_copper_recruit", "RecruitChessInfoUI/button_ok", "RecruitChessUI/button_close",
      "MainUI/button_tactics", "TacticsArrange/chess1", "TacticsArrange/Button_change",
      "ChessList/Button_change", "TacticsArrange/Button_ok", "MainUI/Button_pve", "PveLayer/Button_stage[2]",
      "DetailSmallStageLayer/Button_fight"}},
    {4, {"LootGoodLayer/Button_continue"}},
};

// The tests use the real sign-in and hub screens, so each one depends on SetUp ending in MainUI
// with guide 1 already on show.
class TutorialJourney : public SandboxTest {
protected:
    void SetUp() override {
        driver::sign_in(*this, "newcomer");
        tap("LoginUI/Button_login");
        until("CreateRoleUI");
        tap("button_create_role_ok");
        until("FightUI");
        tap("Button_skip");
        until("MainUI");
    }

    // Walks the steps of one guide in order, and the guide must be on show before each step and
    // gone after the last. A step with a rectangle uses up the next path in targets, and one
    // without is answered by a tap on the centre. Screenshots count from 1, so guide 2 opens with
    // tutorial_2_1. A failed ASSERT only leaves this function, which is why callers that go on
    // afterwards wrap it in ASSERT_NO_FATAL_FAILURE.
    void follow_guide(int id) {
        auto target = targets.at(id).begin();
        for (int number = 0; const GuideData::StepData& step : GuideData::instance()->find(id)->steps) {
            const std::string name = concat("tutorial_", id, "_", ++number);
            SCOPED_TRACE(name);
            ASSERT_TRUE(is_guided());
            wait(0.35f);  // until the finger is down
            shot(name);
            if (step.dialog) expect_speech(step.dialog->str);
            if (step.rect) {
                // Checked before the iterator is read: a guide with more rectangles than listed
                // paths would otherwise read past the end. The check after the loop catches the
                // opposite case, paths left over.
                ASSERT_NE(target, targets.at(id).end());
                ASSERT_NO_FATAL_FAILURE(press(*step.rect, *target++));
            } else {
                tap_at(screen_center);
            }
            wait(step.delay_time);
        }
        ASSERT_EQ(target, targets.at(id).end());
        ASSERT_FALSE(is_guided());
    }

    // Expects a fight to have been started already, as the last step of guides 1 to 3 does with
    // Button_fight.
    void win_battle() {
        until("FightUI");
        // The condition also acts: it taps away any Dialog it meets, so that talk during the fight
        // cannot hold up the wait.
        until("the victory", [this] {
            if (shows("Dialog")) tap_at(screen_center);
            return shows("WinInfo/Button_continue");
        });
        tap("WinInfo/Button_continue");
        until("MainUI");
    }

    static bool is_guided() { return GuideLayer::guide_layer()->is_showing(); }

    Player& player = *Player::instance();

private:
    void expect_speech(const std::string& words) {
        constexpr float top_of_the_prompt = 44;
        EXPECT_EQ(text("GuideLayer/speech"), words);
        EXPECT_GE(node("GuideLayer/speech").world_box().bottom(), top_of_the_prompt) << words;
    }

    // Touches the middle of the hole in two halves, because the node that took the touch can only
    // be asked for between begin and end.
    void press(const Rect& hole, const std::string& path) {
        const auto target = node(path).shared_from_this();
        const Rect box = target->world_box();
        // The intersection equals the hole only if the hole lies wholly within the target. A hole
        // from 90 to 120 over a box from 0 to 100 is cut to 90 to 100 and fails.
        ASSERT_TRUE(box.intersection(hole) == hole)
            << path << " lies about " << box.center().x << ", " << box.center().y;
        ASSERT_EQ(node("YDSZ").position(), hole.center());

        auto& touches = Director::instance().touches();
        touches.begin(hole.center());
        // The formation takes the touches of its cells itself.
        const Node* const taker = target->is_touchable() ? target.get() : &node("TacticsArrange");
        ASSERT_EQ(touches.holder(), taker) << path;
        touches.end(hole.center());
        frame();
        // A hasty second tap must not put the screens ahead of the guide.
        tap_at(hole.center());
    }
};

TEST_F(TutorialJourney, LeadsANewRoleThroughThreeFightsAndThenLetsItPlayOn) {
    const int gold = player.gold;
    EXPECT_FALSE(shows("SignInLayer"));
    // The link is lost while guide 1 is on show, and follow_guide then insists that the guide is
    // still there after the reconnection.
    drop_link();
    shot("tutorial_link_lost");
    reconnect();
    for (const int guide : {1, 2, 3}) {
        ASSERT_NO_FATAL_FAILURE(follow_guide(guide));
        win_battle();
    }
    ASSERT_NO_FATAL_FAILURE(follow_guide(4));
    // After guide 4 the role's step must name no further guide.
    EXPECT_EQ(GuideData::instance()->find(player.guide_step), nullptr);

    EXPECT_EQ(player.gold, gold);
    expect_state_equals_server();
    // A fresh log-on shows that the progress, the worn weapon and the new hero in the formation
    // come back from the server.
    log_on_again();
    shot("hub_new_role");
    EXPECT_FALSE(is_guided());
    EXPECT_TRUE(player.has_passed(gate::tactics_upgrade));
    EXPECT_NE(player.main_chess()->get_equiped(slot_type::weapon), nullptr);
    const auto recruit = player.get_chess(player.get_tactics()->get_chess(0));
    ASSERT_NE(recruit, nullptr);
    EXPECT_GT(recruit->quality, quality::white);

    tap("MainUI/Button_pve");
    // The guides used stages 0 to 2, so this is the first fight the role starts unaided.
    tap("Button_stage[3]");
    tap("DetailSmallStageLayer/Button_fight");
    win_battle();
    EXPECT_FALSE(is_guided());
    tap("LootEquipmentLayer/Button_continue");
}

TEST_F(TutorialJourney, ALogOutEndsTheGuideOnShowAndTheNextOneStillComes) {
    tap("sdk_float");
    tap("sdk_log_out");
    driver::enter_hub(*this, "newcomer");
    ASSERT_FALSE(is_guided()) << "it would point at screens that are no longer open";

    // Stage 0 is fought by hand, since guide 1 is gone, and winning it must still bring up guide
    // 2.
    tap("MainUI/Button_pve");
    tap("Button_stage");
    tap("DetailSmallStageLayer/Button_fight");
    win_battle();
    follow_guide(2);
}

}  // namespace
