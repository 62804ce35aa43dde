/*
 * Plays signing in and out through LoginManager and the dialogs of the SDK as a player does, by
 * tapping, typing, dragging and pressing keys over a background picture. open_sign_in runs
 * sdk_init before login, and the tests that need a session go on from there. Outcomes are read
 * from the static fields of VaroSdk, the recorded host calls, the log and the widgets on screen.
 * Taking away the search paths is how initialisation is made to fail.
 */
#include "Classes/bridge/LoginManager.h"

#include "Classes/bridge/VaroSdk.h"
#include "Engine/io/Files.h"
#include "Engine/widgets/Image.h"
#include "Engine/widgets/TextField.h"
#include "Platform/sdk/VaroGameSdk.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedNetwork.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
namespace result = varogamesdk::result;

class LoginManagerTest : public GameTest {
protected:
    LoginManagerTest() { show<engine::Layer>().add<engine::Image>("ui/login/dawn.jpg").set_anchor({0, 0}); }

    void open_sign_in() {
        manager.sdk_init();
        manager.login();
        wait(0.5f);
    }

    void sign_in() {
        open_sign_in();
        tap("sdk_sign_in");
    }

    void fill(const char* field, std::string_view content) {
        // Emptied first because the field may already offer a name, to which the typed text would
        // be added.
        node<engine::TextField>(field).set_text("");
        tap(field);
        type(content);
    }

    static bool has_ended() { return engine::Director::instance().has_ended(); }

    LoginManager& manager = *LoginManager::instance();
};

TEST_F(LoginManagerTest, InitialisationIsTriedTenTimesInAll) {
    // With no folder to search, each try fails. The ten calls below include the first try, so nine
    // of them are retries.
    engine::Files::instance().set_search_paths({});
    manager.sdk_init();
    wait(1);
    EXPECT_EQ(take_host_calls("CVaroGameSdk.initSDK").size(), 10u);
    EXPECT_FALSE(VaroSdk::s_inited);
    EXPECT_TRUE(log.take("sign_in"));
}

TEST_F(LoginManagerTest, InitialisationMaySucceedOnARetry) {
    const auto paths = engine::Files::instance().search_paths();
    engine::Files::instance().set_search_paths({});
    manager.sdk_init();
    // The paths return only after retries have failed. The four calls below are the first try and
    // three retries, the last of which succeeds.
    until("two retries", [] { return VaroSdk::s_initRetryTimes == 2; });
    engine::Files::instance().set_search_paths(paths);
    wait(1);
    EXPECT_THAT(
        take_host_calls("CVaroGameSdk.initSDK"),
        testing::AllOf(testing::SizeIs(4),
                       testing::Each("CVaroGameSdk.initSDK(false, 2, 0, 0, 0, server name, true, true)")));
    EXPECT_TRUE(VaroSdk::s_inited);
    EXPECT_TRUE(log.take("sign_in"));
}

TEST_F(LoginManagerTest, SigningInNeedsANameAndOffersItAgainNextTime) {
    // Declared before the sink so that it outlives it, as the sink's callback writes into this
    // string.
    std::string whole_log;
    const auto sink =
        engine::log::add_sink(engine::log::Level::debug, [&](auto, auto line) { whole_log += line; });
    open_sign_in();
    shot("sdk_sign_in");
    EXPECT_EQ(text("sdk_account"), "Wanderer");
    tap("sdk_close");
    EXPECT_FALSE(manager.sdk_logined());
    EXPECT_THAT(whole_log, testing::HasSubstr("code=-600"));

    manager.login();
    fill("sdk_account", "  ");
    tap("sdk_sign_in");
    EXPECT_TRUE(shows("sdk_no_name"));

    // The outer spaces are trimmed and the inner one stays, so the session id ends in "Mei Lin".
    // The two spaces tried above therefore count as no name.
    fill("sdk_account", " Mei Lin ");
    press(engine::EditKey::enter);
    EXPECT_TRUE(manager.sdk_logined());
    EXPECT_EQ(VaroSdk::s_sid, "desktop:Mei Lin");
    EXPECT_THAT(take_host_calls("CVaroGameSdk.showFloatButton"),
                ElementsAre("CVaroGameSdk.showFloatButton(100, 30, true)"));
    EXPECT_THAT(whole_log, testing::Not(testing::HasSubstr("desktop:")));

    // Asking twice must not stack a second dialog on the first.
    manager.login();
    manager.login();
    EXPECT_EQ(count("SignInDialog"), 1u);
    EXPECT_EQ(text("sdk_account"), "Mei Lin");
}

TEST_F(LoginManagerTest, AGameAccountIsRefusedUnlessConfigured) {
    open_sign_in();
    tap("sdk_game_account");
    fill("sdk_password", "secret");
    tap("sdk_sign_in");
    EXPECT_TRUE(shows("sdk_refused"));
    shot("sdk_game_account");

    setenv("NINEFOLD_GAME_USER", "Wanderer", 1);
    setenv("NINEFOLD_GAME_PASSWORD", "secret", 1);
    setenv("NINEFOLD_GAME_SESSION", "1234", 1);
    // Four characters would hold the session "1234" but not its closing zero, so the callback
    // refuses until a fifth is added. The refusals for a wrong password or name must leave the
    // buffer untouched.
    std::string buffer = "....";
    EXPECT_EQ(VaroSdkCallback::gameUserLogin_callback("Wanderer", "secret", buffer),
              result::game_user_refused)
        << "no room for the closing zero";
    buffer += '.';
    EXPECT_EQ(VaroSdkCallback::gameUserLogin_callback("Wanderer", "wrong", buffer),
              result::game_user_refused);
    EXPECT_EQ(VaroSdkCallback::gameUserLogin_callback("Other", "secret", buffer), result::game_user_refused);
    EXPECT_EQ(buffer, ".....");

    // The dialog still holds the name and password of the refused try, so the same tap succeeds
    // now that the environment names that account. The session id is then the configured one,
    // without the "desktop:" prefix.
    tap("sdk_sign_in");
    EXPECT_EQ(VaroSdk::s_sid, "1234");
}

TEST_F(LoginManagerTest, TheFloatMenuShowsTheSubmittedRoleAndLogsOut) {
    ScriptedNetwork
        servers;  // The log-in scene connects, and must not reach a sandbox that is being played on.
    sign_in();
    // The quotes and the backslash in the name must arrive escaped in the JSON, or it could not be
    // parsed. The level goes out as a string, the zone as a number.
    manager.submit_ext_data("r1", "Mei \"the\" Bold\\", 12, 3, "Crane Gate");
    EXPECT_THAT(
        take_host_calls("CVaroGameSdk.submit"),
        ElementsAre(
            R"(CVaroGameSdk.submitExtendData(loginGameRole, {"roleId":"r1",)"
            R"("roleName":"Mei \"the\" Bold\\","roleLevel":"12","zoneId":3,"zoneName":"Crane Gate"}))"));

    shot("sdk_float");
    tap("sdk_float");
    wait(0.5f);
    shot("sdk_menu");
    EXPECT_EQ(text("sdk_menu_role"), "Mei \"the\" Bold\\, level 12, Crane Gate");
    tap("sdk_menu_close");
    // A log-out that reports a failure leaves the player signed in.
    VaroSdkCallback::logout_callback(result::not_logged_in, "refused");
    EXPECT_TRUE(manager.sdk_logined());

    tap("sdk_float");
    tap("sdk_log_out");
    EXPECT_FALSE(manager.sdk_logined());
    EXPECT_EQ(VaroSdk::s_sid, "");
    EXPECT_EQ(varogamesdk::CVaroGameSdk::getSid(), "");
    EXPECT_FALSE(shows("sdk_float"));
}

TEST_F(LoginManagerTest, TheFloatButtonDocksWhereItIsDraggedAndStaysThere) {
    sign_in();
    EXPECT_EQ(center_of("sdk_float"), (Vec2{9, 320}));
    drag(center_of("sdk_float"), {600, 639});
    EXPECT_FALSE(shows("FloatMenu"));
    // Let go right of the middle of the 960 by 640 screen, the button docks at the right edge, as
    // far in as it was at the left: 960 - 9 = 951. Its height is held at 608, 32 short of the
    // screen's edge.
    EXPECT_EQ(center_of("sdk_float"), (Vec2{951, 608}));

    sign_in();
    EXPECT_EQ(count("sdk_float"), 1u);
    EXPECT_EQ(center_of("sdk_float"), (Vec2{951, 608}));
}

TEST_F(LoginManagerTest, TheBackKeyAsksBeforeTheGameEnds) {
    back();
    wait(0.5f);
    shot("sdk_exit");
    tap("sdk_stay");
    back();
    // The second press closes the dialog that the first one opened, and does not end the game.
    back();
    EXPECT_FALSE(shows("ExitDialog"));
    EXPECT_FALSE(has_ended());

    open_sign_in();
    back();
    tap("sdk_exit");
    EXPECT_TRUE(has_ended());
}

}  // namespace
