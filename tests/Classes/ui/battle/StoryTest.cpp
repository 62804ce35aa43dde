/*
 * Follows the story pictures and the opening battle, from a new role's first login to the hub and
 * from files written into the profile. The later tests put their own data there before showing the
 * scene, then look at the nodes on screen and the logged complaint. A faulty entry costs only
 * itself, and a faulty battle file is replaced by the packaged one.
 */
#include "Classes/model/Player.h"
#include "Classes/ui/battle/FightUI.h"
#include "Classes/ui/battle/StoryLayer.h"
#include "Engine/io/Files.h"
#include "tests/support/HubTest.h"

namespace {

using Story = SandboxTest;

TEST_F(Story, ANewRoleSeesBothStoriesAndTheOpeningBattleOnItsWayToTheHub) {
    const auto watch = [&](const std::string& name) {
        until("StoryLayer");
        for (const int picture : {1, 2, 3}) {
            // The shots fall 3, 8 and 13 seconds after the layer appears.
            wait(picture == 1 ? 3 : 5);
            shot(concat(name, picture));
        }
    };
    driver::sign_in(*this, "newcomer");
    tap("LoginUI/Button_login");
    until("CreateRoleUI");
    tap("button_create_role_ok");
    watch("story_before");
    until("FightUI");
    EXPECT_EQ(FightUI::left_owner_id, Player::instance()->id);
    wait(8);
    shot("opening_battle");
    watch("story_after");
    until("MainUI/PveLayer");
    shot("first_map");
    EXPECT_EQ(count("Button_stage"), 1);
}

TEST_F(Story, APictureGlidesForItsEndTimeAndABadEntryIsLeftOut) {
    const auto picture_entry = [](std::string_view anchor) {
        return concat("<a><armature>0</armature><img_name>logo.png</img_name><img_anchor>", anchor,
                      "</img_anchor><img_begin_time>3</img_begin_time><img_end_time>5</img_end_time>"
                      "<img_bigin_position>{0,10}</img_bigin_position>"
                      "<img_end_position>{500, 10.5}</img_end_position></a>");
    };
    // The second entry lacks the braces around its anchor and is the one to be dropped, which
    // leaves a single picture on the layer.
    profile.write("data/story.xml",
                  "<s><story2>" + picture_entry("{0,0}") + picture_entry("0,0") + "</story2></s>");
    show(StoryLayer::scene(story_id::after_battle));
    EXPECT_TRUE(log.take("cannot read <a> in <story2>"));
    const Node& layer = node("StoryLayer");
    // The picture begins at 3 seconds, so at 2.9 the layer must still be empty.
    wait(2.9f);
    EXPECT_TRUE(layer.children().empty());
    wait(1.1f);
    ASSERT_EQ(layer.children().size(), 1);
    // At 4 seconds the picture has moved for 1 of its 5 seconds, a fifth of the way from 0 to 500,
    // which is 100. The tolerance of 5 allows for frame steps.
    EXPECT_NEAR(layer.children().front()->position().x, 100, 5);
    wait(0.9f);
    EXPECT_TRUE(shows("StoryLayer"));
    until("ToMainUILoading");
}

TEST_F(Story, AnOpeningBattleCutShortGivesWayToThePackagedOne) {
    const auto units_on_the_ground = [&] {
        show(StoryLayer::scene(story_id::before_battle));
        until("FightUI");
        return count("body");
    };
    // Measured before the broken file is written, so this count comes from an intact battle.
    const int whole_battle = units_on_the_ground();
    const std::string name = "data/OpenStageFight";
    const std::string whole =
        engine::read_file(engine::Files::instance().package_root() / "assets" / name).value();
    // Half of the real file starts out valid and then breaks off, so the fault shows only while it
    // is being read.
    profile.write(name, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(units_on_the_ground(), whole_battle);
    EXPECT_TRUE(log.take(concat(profile.path().string(), "/", name, " cannot be used (")));
}

}  // namespace
