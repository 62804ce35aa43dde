// The settings, the test panel and the quit popup.
#include "Classes/data/Localization.h"
#include "Classes/data/Parse.h"
#include "Classes/model/Player.h"
#include "Classes/ui/hub/SystemLayer.h"
#include "Classes/ui/hub/TipsQuit.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Files.h"
#include "tests/support/HubTest.h"
#include "tools/driver/Screens.h"

namespace {

using engine::Audio;
using testing::ElementsAre;
using testing::IsEmpty;

using SystemLayerTest = GameTest;
using TipsQuitTest = GameTest;
using TestPanel = HubTest;

TEST_F(SystemLayerTest, EachSwitchActsAtOnceAndIsRemembered) {
    // Discards the calls made while the game started, so that the next check sees just what
    // opening the settings does, which must be nothing.
    take_host_calls();
    show<SystemLayer>();
    EXPECT_THAT(take_host_calls(), IsEmpty());
    for (const char* box : {"CheckBox_sound", "CheckBox_tuisong", "CheckBox_xiumian"}) tap(box);
    // The sum is zero when music and effects are both silent, so one check covers the two. The
    // sound switch acts on Audio, and the other two account for the two host calls.
    EXPECT_EQ(Audio::instance().music_volume() + Audio::instance().effects_volume(), 0);
    EXPECT_EQ(take_host_calls().size(), 2u);

    // A second layer is built from the remembered settings, so its unchecked box shows that the
    // change outlived the first one.
    show<SystemLayer>();
    EXPECT_FALSE(node<CheckBox>("CheckBox_tuisong").is_checked());
    tap("CheckBox_sound");
    EXPECT_EQ(Audio::instance().music_volume() + Audio::instance().effects_volume(), 2);
    tap("Button_close");
    EXPECT_FALSE(shows("SystemLayer"));
}

using SettingsOverPanel = HubTest;

TEST_F(SettingsOverPanel, HidesThePlayerPanelWhole) {
    tap("MainUI/Button_team_info");
    tap("TeamLayer/Button_system");
    wait(1);
    for (const char* part : {"frame", "plaque"}) {
        // World boxes make the parts comparable although they hang under different parents. The
        // settings part must reach at least as far as the panel's on all four sides.
        const engine::Rect settings = node(concat("SystemLayer/", part)).world_box();
        const engine::Rect under = node(concat("TeamLayer/", part)).world_box();
        EXPECT_TRUE(settings.left() <= under.left() && under.right() <= settings.right() &&
                    settings.bottom() <= under.bottom() && under.top() <= settings.top())
            << part;
    }
}

TEST(StoredSettings, WhatIsOffStaysOffAfterARestart) {
    // Declared before the harness, so it is destroyed after it and the folder exists for as long
    // as the game runs. The settings have to be written before the harness starts, since they are
    // applied at the start.
    const TempFolder profile;
    profile.write("settings.json", R"({"audio_open": false, "screen_sleep_open": false})");
    driver::Harness game(profile.path());
    EXPECT_EQ(Audio::instance().music_volume() + Audio::instance().effects_volume(), 0);
    EXPECT_THAT(game.take_host_calls(), ElementsAre(testing::HasSubstr("setScreenSleepOpen")));
}

TEST_F(TestPanel, SendsOnlyWholePairsOfNumbers) {
    driver::open_sample(*this, "Test");
    const auto enter = [&](const char* input, const std::string& text) {
        driver::retype(*this, concat(input, "/TextField"), text);
    };
    // Both pairs are incomplete: the item has a number that is not one, and the hero has an id but
    // no quality. Neither the ok button nor the recharge may send anything.
    enter("item_id", concat(item_id::xp_book));
    enter("item_num", "three");
    enter("chess_id", "1024");
    tap("Test/ok");
    tap("Button_echarge");
    EXPECT_THAT(take_requests(), IsEmpty());

    const int books = Player::instance()->bag->count(item_id::xp_book);
    enter("item_num", "3");
    enter("chess_quality", "4");
    // Now that both pairs are whole, a single tap on ok sends the item and the hero, in that
    // order. The other two buttons add one request each, which makes four.
    for (const char* button : {"Test/ok", "ok_0", "pass_pve"}) tap(button);
    EXPECT_THAT(take_requests(), ElementsAre(GameCommand::test_get_item, GameCommand::test_get_chess,
                                             GameCommand::test_reset_rob_cd, GameCommand::test_pass_pve));
    EXPECT_EQ(Player::instance()->bag->count(item_id::xp_book), books + 3);

    // The recharge takes its amount from the item number field, and this much lifts the player to
    // VIP level 10, which the hub announces.
    enter("item_num", "500000");
    tap("Button_echarge");
    EXPECT_THAT(texts("MainUI"),
                testing::Contains(fill_in(Localization::instance()->error_des(tip::vip_level_up), "10")));
    expect_state_equals_server();
}

TEST_F(TestPanel, ReplaysOnlyAFileThatHoldsABattle) {
    driver::open_sample(*this, "Test");
    // The panel looks for the recording by a bare file name, so the working directory has to be
    // the profile folder. A missing file and an empty one must both be logged and start no battle.
    std::filesystem::current_path(profile.path());
    tap("playback_local_fight_file");
    EXPECT_TRUE(log.take("fight_playback"));
    profile.write("fight_playback", "");
    tap("playback_local_fight_file");
    EXPECT_TRUE(log.take("fight_playback"));

    profile.write("fight_playback", engine::Files::instance().read("data/OpenStageFight").value());
    tap("playback_local_fight_file");
    EXPECT_TRUE(shows("ToFightUILoading"));
}

TEST_F(TipsQuitTest, OnlyYesEndsTheGame) {
    show<TipsQuit>();
    tap("no");
    EXPECT_FALSE(shows("TipsQuit"));
    // With the popup closed, a touch on the screen must not end the game either.
    tap_at({366, 195});
    EXPECT_FALSE(Director::instance().has_ended());

    show<TipsQuit>();
    tap("yes");
    EXPECT_TRUE(Director::instance().has_ended());
}

}  // namespace
