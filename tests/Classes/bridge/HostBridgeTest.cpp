/*
 * Drives the notification manager and the host functions against the desktop host, which shows
 * notifications that are due as a banner and tips as a dialog. The fixture puts up an empty layer
 * for them. Tests queue notifications with a delay in seconds, move time on with skip and read the
 * banner through announced. The last test does without the fixture, so that a host method exists
 * there only where the test provides it.
 */
#include "Classes/bridge/HostBridge.h"

#include "Classes/bridge/NotificationManager.h"
#include "Engine/backend/ScreenSleep.h"
#include "Platform/host/DesktopHost.h"
#include "tests/support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class HostBridgeTest : public GameTest {
protected:
    HostBridgeTest() { show<engine::Layer>(); }

    // What the banner shows from now until it has nothing more.
    std::vector<std::string> announced() {
        // A text that stays up for several frames is taken once, so two equal texts in a row would
        // count as one.
        std::vector<std::string> all;
        for (frame(); shows("host_notification"); frame()) {
            if (all.empty() || all.back() != text("host_notification"))
                all.push_back(text("host_notification"));
        }
        return all;
    }

    NotificationManager& manager = *NotificationManager::getNotificationManager();
};

TEST_F(HostBridgeTest, NotificationsAppearWhenDueUnlessReplacedOrDeleted) {
    manager.start_service();
    manager.notification("second", 700, 1001);
    manager.notification("replaced", 10, 1002);
    manager.notification("first", 600, 1002);
    manager.notification("deleted", 10, 0);
    manager.delete_notification(0);
    // Six calls: start_service sends an empty text with id -1, the four notifications follow, and
    // the deletion sends an empty text under the deleted id.
    EXPECT_THAT(take_host_calls(), ElementsAre("HostActivity.pushMessage(, 0, -1)",
                                               "HostActivity.pushMessage(second, 700, 1001)", testing::_,
                                               testing::_, testing::_, "HostActivity.pushMessage(, 0, 0)"));

    manager.notification("over before this log-on", 0, 1003);
    skip(599s);
    EXPECT_THAT(announced(), ElementsAre());
    minimise();
    // Brings the total to 799 seconds, past the delays of 600 and 700. Both fall due while
    // minimised and must still be shown after the return, by due time and not in the order they
    // were queued.
    skip(200s);
    wait(30);
    restore();
    wait(1);
    shot("host_notification");
    EXPECT_THAT(announced(), ElementsAre("first", "second"));
}

TEST_F(HostBridgeTest, NotificationsStayOffThroughALogOnUntilSwitchedOnAgain) {
    manager.notification("of the role before", 200, 1003);
    manager.cancel_service();
    manager.start_service();
    manager.notification("missed", 10, 1001);
    manager.notification("later", 100, 1002);
    skip(50s);
    EXPECT_THAT(announced(), ElementsAre());

    // At 50 seconds "missed", due at 10, has passed unseen, while "later", due at 100, is still
    // ahead. The first role's notification is gone although its 200 seconds also end after this.
    manager.restart_service();
    skip(500s);
    EXPECT_THAT(announced(), ElementsAre("later"));

    manager.notification("removed", 10, 1001);
    java_removePush();
    skip(50s);
    EXPECT_THAT(announced(), ElementsAre());
}

TEST_F(HostBridgeTest, TheScreenSleepChoiceIsAppliedAndKeptForTheNextStart) {
    manager.setScreenSleepOpen(false);
    EXPECT_FALSE(engine::is_screen_sleep_allowed());

    // Overrides the engine's setting alone, so that the false below can only come from the kept
    // choice, applied by the new host.
    engine::allow_screen_sleep(true);
    const platform::DesktopHost next_start;
    EXPECT_FALSE(engine::is_screen_sleep_allowed());
}

TEST_F(HostBridgeTest, TheTipDialogOutlastsSceneChangesAndCanEndTheGame) {
    showTipDialog("Maintenance", "Back soon.");
    show<engine::Layer>();
    EXPECT_EQ(text("TipDialog/title"), "Maintenance");
    EXPECT_EQ(text("host_tip_message"), "Back soon.");
    tap("host_tip_ok");
    EXPECT_FALSE(shows("TipDialog"));
    EXPECT_FALSE(engine::Director::instance().has_ended());

    showTipDialog("Maintenance", "Back soon.");
    tap("host_tip_quit");
    EXPECT_TRUE(engine::Director::instance().has_ended());
}

TEST(HostBridge, SkipsWhatTheHostLacksAndReadsTheConnectionTypeUnsigned) {
    java_push("nobody listens", 1, 1);
    java_removePush();
    java_setScreenSleepOpen(true);
    showTipDialog("nobody", "listens");
    EXPECT_TRUE(java_getWifiConnected());

    // Types above 1 count as connected. Read as unsigned, -1 becomes the largest value and so
    // counts too.
    for (const auto& [type, connected] : std::map<int, bool>{{-1, true}, {0, false}, {1, false}, {2, true}}) {
        const auto method = platform::Host::instance().provide(platform::HostActivity::getConnectedType,
                                                               [&] { return type; });
        EXPECT_EQ(NotificationManager::getNotificationManager()->getWifiConnected(), connected) << type;
    }
}

}  // namespace
