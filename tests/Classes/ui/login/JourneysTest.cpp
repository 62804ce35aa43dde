// From the splash to the hub and back, through touches and the sandbox.
#include "Classes/data/Localization.h"
#include "Classes/model/AccountInfo.h"
#include "Classes/model/Player.h"
#include "Classes/net/NetEngine.h"
#include "Classes/ui/hub/MainUI.h"
#include "Classes/ui/login/LoginUI.h"
#include "Classes/ui/login/ReconnectLayer.h"
#include "Classes/ui/login/ToMainUILoading.h"
#include "Engine/backend/Audio.h"
#include "Engine/io/Files.h"
#include "Engine/io/Settings.h"
#include "Sandbox/rules/Role.h"
#include "tests/support/HubTest.h"

#include <gtest/gtest-spi.h>
#include <sqlite3.h>

namespace {

using engine::Settings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SignInJourney = SandboxTest;
using Reconnect = HubTest;

// Returns only once the log-in scene is there, so a caller can sign in again at once.
void log_out(driver::Harness& game) {
    game.tap("sdk_float");
    game.tap("sdk_log_out");
    game.until("LoginUI");
}

TEST_F(SignInJourney, AFirstRunCreatesARoleThatCanReconnect) {
    driver::sign_in(*this, "pilgrim");
    EXPECT_EQ(engine::Audio::instance().music(), LoginUI::SOUND_BG);
    EXPECT_EQ(text("Label_server_name"), "Cloud Sea");
    tap("Button_login");
    until("CreateRoleUI");

    EXPECT_NE(text("role_name_label"), "");
    // The picture's colour tells which role is chosen: grey 56 for one that is not, white for one
    // that is. Until a tap neither choice is white.
    EXPECT_EQ(node("button_role_01/img_role").color(), (Color{56, 56, 56}));
    tap("button_role_01");
    EXPECT_EQ(node("button_role_01/img_role").color(), colors::white);
    EXPECT_EQ(node("button_role_02/img_role").color(), (Color{56, 56, 56}));
    driver::retype(*this, "role_name_label", "Lin Reed");
    tap("button_create_role_ok");

    until("FightUI");
    tap("Button_skip");
    until("ToMainUILoading");

    std::vector<std::string> progress;
    // Reads the label once a frame until the loading scene has gone. Each step adds 17, and the
    // sixth would make 102, so the last text must be 100%. A repeated or skipped step would change
    // the list.
    for (; shows("ToMainUILoading"); frame()) progress.push_back(text("LabelBMFont_loading"));
    EXPECT_THAT(progress, ElementsAre("0%", "17%", "34%", "51%", "68%", "85%", "100%"));
    until("MainUI");
    EXPECT_EQ(Player::instance()->name, "Lin Reed");
    EXPECT_EQ(Player::instance()->main_chess_id, 1900);
    // A role made in this run is not submitted to the SDK, whereas the second run below expects
    // one submission for a role that it finds.
    EXPECT_THAT(take_host_calls("CVaroGameSdk.submit"), IsEmpty());
    // Reads the settings as they were written to disk, since the password must not show up there
    // in plain text.
    const std::string stored = engine::Files::instance().read("settings.json").value();
    EXPECT_THAT(stored, testing::Not(HasSubstr(AccountInfo::instance()->password)));

    // No server list has named this role yet.
    drop_link();
    reconnect();
    EXPECT_EQ(last_request<client_game::RoleLogOn>(GameCommand::role_log_on).roleid(),
              Player::instance()->id);
}

TEST_F(SignInJourney, ASecondRunReturnsToItsServerAndItsRole) {
    // With first_login off the scene keeps the stored server 2, which is Lantern Peak, and does
    // not choose one itself.
    Settings::instance().set_bool("first_login", false);
    Settings::instance().set_int("last_server_id", 2);
    driver::sign_in(*this, sandbox::veteran_account);
    EXPECT_EQ(text("Label_server_name"), "Lantern Peak");
    tap("Button_login");
    until("MainUI");

    EXPECT_EQ(Player::instance()->name, sandbox::veteran_name);
    // Exactly one submission, and it holds both the role's name and the server's.
    EXPECT_THAT(take_host_calls("CVaroGameSdk.submit"),
                ElementsAre(testing::AllOf(HasSubstr(sandbox::veteran_name), HasSubstr("Lantern Peak"))));
}

TEST_F(SignInJourney, ARefusedNameCanBeChanged) {
    driver::sign_in(*this, "pilgrim");
    tap("Button_login");
    until("CreateRoleUI");
    // The veteran's role already has this name in the sandbox, so the server refuses it and the
    // screen stays open with the notice.
    driver::retype(*this, "role_name_label", sandbox::veteran_name);
    tap("button_create_role_ok");
    EXPECT_THAT(texts("CreateRoleUI"),
                Contains(Localization::instance()->error_des(common::Fail::role_name_duplicated)));

    tap("button_change_name");
    // Read before the creation, because the label goes away with its screen.
    const std::string rolled = text("role_name_label");
    tap("button_create_role_ok");
    until("ToMainUILoading");
    EXPECT_EQ(Player::instance()->name, rolled);
    // No role button was tapped here, so the role is 1901. The first run got 1900 by tapping
    // button_role_01.
    EXPECT_EQ(Player::instance()->main_chess_id, 1901);
}

// While it lives, SQLite can have no more memory than it holds, and the sandbox's store takes no write, as on
// a full disk.
class StoreThatCannotWrite {
public:
    // One byte is less than SQLite already holds, so its further allocations fail. The limit
    // counts for the whole process, which is why copying is ruled out: the destructor of a copy
    // would lift the limit while the first object still lives.
    StoreThatCannotWrite() { sqlite3_hard_heap_limit64(1); }
    StoreThatCannotWrite(const StoreThatCannotWrite&) = delete;
    StoreThatCannotWrite& operator=(const StoreThatCannotWrite&) = delete;
    // Zero removes the limit. Without this the store would stay unwritable for the rest of the
    // process.
    ~StoreThatCannotWrite() { sqlite3_hard_heap_limit64(0); }
};

// The account and the role are the two things that the way in stores.
TEST_F(SignInJourney, AServerThatCannotStoreSaysSoAndTheWayInGoesOnLater) {
    const std::string out_of_service =
        Localization::instance()->error_des(common::Fail::game_server_not_online);
    // testing::Value gives a plain bool and records no failure, so until() can ask again and
    // again.
    const auto shows_notice = [&](const char* screen) {
        return testing::Value(texts(screen), Contains(out_of_service));
    };
    until("sdk_account");
    driver::retype(*this, "sdk_account", "pilgrim");
    {
        // The block bounds the fault: at its end the store can write again, and the taps that
        // follow must succeed without a new start.
        const StoreThatCannotWrite full;
        // Capturing has to begin before the tap that makes the server log its failure, and the
        // captured text is taken only after the notice has shown.
        testing::internal::CaptureStderr();
        tap("sdk_sign_in");
        until("the notice", [&] { return shows_notice("LoginUI"); });
        shot("store_failed_account");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("command 2 failed"));
    }
    // The first tap takes the sign-in up again, and the second enters.
    tap("Button_login");
    until("the server list", [this] { return node("Button_change_server").is_touchable(); });
    tap("Button_login");
    until("CreateRoleUI");
    {
        const StoreThatCannotWrite full;
        testing::internal::CaptureStderr();
        // The refused creation leaves the screen and its name in place, so the same button can be
        // tapped again below.
        tap("button_create_role_ok");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("command 2 failed"));
        EXPECT_TRUE(shows_notice("CreateRoleUI"));
        shot("store_failed_role");
    }
    tap("button_create_role_ok");
    until("StoryLayer");
}

TEST_F(SignInJourney, ALinkLostDuringRoleCreationLeadsBackToTheLogIn) {
    driver::sign_in(*this, "pilgrim");
    tap("Button_login");
    until("CreateRoleUI");
    drop_link();
    until("LoginUI");
    EXPECT_THAT(texts("LoginUI"), Contains(Localization::instance()->error_des(tip::cannot_connect)));

    // The lost link came before a role was made, so the same account goes through the creation now
    // and starts at level 1.
    driver::enter_hub(*this, "pilgrim");
    EXPECT_EQ(Player::instance()->level(), 1);
    expect_state_equals_server();
}

TEST_F(SignInJourney, AfterALogOutAnotherAccountGetsARoleOfItsOwn) {
    driver::enter_hub(*this, sandbox::veteran_account);
    log_out(*this);
    driver::enter_hub(*this, "pilgrim");
    EXPECT_EQ(Player::instance()->level(), 1);
    // The link that the log-out ended must not be taken for a lost one, which would bring up the
    // dialog.
    EXPECT_FALSE(shows("ReconnectLayer"));
    expect_state_equals_server();

    log_out(*this);
    // The veteran's name shows that the role made in between belongs to the other account and has
    // replaced nothing.
    driver::enter_hub(*this, sandbox::veteran_account);
    EXPECT_EQ(Player::instance()->name, sandbox::veteran_name);
}

TEST_F(SignInJourney, AClosedChannelDialogComesBackWithTheButton) {
    until("sdk_close");
    tap("sdk_close");
    // With the dialog closed there is no session to enter with, so the button has to bring the
    // dialog back before enter_hub() can sign in.
    tap("Button_login");
    driver::enter_hub(*this, sandbox::veteran_account);
}

TEST_F(Reconnect, WorksOnceAKilledServerIsBack) {
    server->stop();
    frame();
    // The point is kept because the dialog covers the button. A tap there must not get through to
    // the hub, and after the reconnect the same tap must open the layer.
    const Vec2 hub_button = center_of("Button_team_info");
    tap_at(hub_button);
    EXPECT_FALSE(shows("TeamLayer"));
    tap("Button_reconnect");
    wait(1);
    // The attempt against the stopped server has failed, and it must neither close the dialog nor
    // stack a second one on it.
    ASSERT_EQ(count("ReconnectLayer"), 1u);

    server->start();
    // The gold changes while the client is cut off, so 4321 can reach the hub only if the
    // reconnect loads the role afresh.
    edit_role([](sandbox::Role& role) { role.info.set_gold(4321); });
    // A press that begins on the button and ends elsewhere is no press, so no request may go out.
    drag(center_of("Button_reconnect"), hub_button);
    EXPECT_THAT(take_requests(), IsEmpty());
    reconnect();
    EXPECT_THAT(texts("MainUI"), Contains("4321"));
    EXPECT_FALSE(ReconnectLayer::self_showing);
    expect_state_equals_server();
    tap_at(hub_button);
    EXPECT_TRUE(shows("TeamLayer"));
}

TEST_F(Reconnect, ADialogThatLeavesWithItsSceneLeavesNothingBehind) {
    drop_link();
    ASSERT_TRUE(ReconnectLayer::self_showing);
    log_out(*this);
    // The flag is static and outlives the layer. Left at true, it would claim that a dialog is up
    // when there is none.
    EXPECT_FALSE(ReconnectLayer::self_showing);
    driver::enter_hub(*this, sandbox::veteran_account);
}

TEST_F(Reconnect, TwoPressesBeforeAnyAnswerStillSucceed) {
    drop_link();
    const Vec2 button = center_of("Button_reconnect");
    // The first press goes straight to the director's touches with no frame after it, so
    // reconnect() follows before the test has let an answer in.
    Director::instance().touches().begin(button);
    Director::instance().touches().end(button);
    reconnect();
    expect_state_equals_server();
}

TEST_F(Reconnect, IsOfferedForALinkLostAwayFromTheHub) {
    show(ToMainUILoading::scene());
    drop_link();
    ASSERT_TRUE(shows("ToMainUILoading"));
    ASSERT_FALSE(NetEngine::instance()->game_server_connected()) << "no hub was there to be told";
    // The loading scene runs on without a link, and the dialog comes up, once, when the hub opens.
    until("MainUI");
    ASSERT_EQ(count("ReconnectLayer"), 1u);
    reconnect();
    expect_state_equals_server();
}

TEST_F(HubTest, NoticesAClientThatDiffersFromTheServer) {
    // Changes the client alone. The macro passes only if the comparison records one failure that
    // mentions xp, so the helper that other tests rely on is shown to notice a difference. Logging
    // on again loads the server's value and ends it.
    ++Player::instance()->main_chess()->xp;
    EXPECT_NONFATAL_FAILURE(expect_state_equals_server(), "xp");
    log_on_again();
    expect_state_equals_server();
}

}  // namespace
