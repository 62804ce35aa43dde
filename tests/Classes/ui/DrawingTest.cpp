// The game's own frames, each drawn both ways: where it changed onto the picture kept from the frame before,
// as the window shows it, and whole. A region that should have been drawn again and was not fails.
#include "Classes/data/GuideData.h"
#include "Classes/ui/hub/GuideLayer.h"
#include "tests/Classes/ui/battle/BattleTest.h"
#include "tests/support/EveryFrameDrawn.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Battles.h"

namespace {

// Every frame is drawn twice and read back, which under the sanitizers takes its time.
constexpr float battle_seconds = 8;
constexpr float dense_battle_seconds = 2;

using BusiestBattle = BattleTest;

TEST_F(BusiestBattle, IsDrawnFrameByFrameAsAWholeDrawingWould) {
    EveryFrameDrawnBothWays drawings(*this);
    const auto scene = make<Scene>();
    driver::add_battle(*scene, driver::busy_battles(Player::instance()->id).front());
    show(scene);
    wait(battle_seconds);
    drawings.resize({1920, 1280});
    wait(dense_battle_seconds);
    drawings.compare();
}

using NewRole = SandboxTest;

// The long story in a small window.
TEST_F(NewRole, IsDrawnFrameByFrameThroughTheStoryAndTheFirstGuide) {
    EveryFrameDrawnBothWays drawings(*this, {480, 320});
    driver::sign_in(*this, "newcomer");
    tap("LoginUI/Button_login");
    until("CreateRoleUI");
    tap("button_create_role_ok");
    until("StoryLayer");
    until("FightUI");
    tap("Button_skip");
    until("MainUI");
    drawings.resize({1101, 734});
    const std::vector<std::string> targets = {"PveLayer/Button_stage[0]",
                                              "DetailSmallStageLayer/Button_fight"};
    auto target = targets.begin();
    for (const GuideData::StepData& step : GuideData::instance()->find(1)->steps) {
        ASSERT_TRUE(GuideLayer::guide_layer()->is_showing());
        wait(0.35f);  // until the finger is down
        step.rect ? tap(*target++) : tap_at(screen_center);
        wait(step.delay_time);
    }
    until("FightUI");
    drawings.compare();
}

}  // namespace
