/*
 * Runs the notifier against a shell script that records its arguments, and points the connection
 * lookup at a made-up device folder.
 */
#include "Platform/host/Desktop.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Engine/io/Files.h"
#include "tools/support/TempFolder.h"

namespace platform {
namespace {

TEST(DesktopNotifier, HandsTheTextOverAsOneArgumentThatIsNoOption) {
    const TempFolder folder;
    const auto program = folder.path() / "notifier";
    // Each argument lands on its own line in a file named after the script, so a text that was
    // split or expanded on the way would read differently.
    folder.write("notifier", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.heard\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    DesktopNotifier(folder.path() / "absent").notify("nobody hears this");
    DesktopNotifier(program).notify("--help; echo $(id) 'a' \"b\"");
    // The script runs in a child process, so its file is read only after a child has ended.
    ASSERT_GT(wait(nullptr), 0);

    EXPECT_EQ(engine::read_file(folder.path() / "notifier.heard"),
              "--app-name=Ninefold\n--\n--help; echo $(id) 'a' \"b\"\n");
}

TEST(ConnectionType, IsTheBestOfTheDevicesThatAreUp) {
    const TempFolder devices;
    // Devices pile up across calls, because each call adds or overwrites one folder. In the last
    // call eth0 turns from down to up and wins while wwan0 and wlan0 are still up.
    const auto type_with = [&](const std::string& name, const char* state, const char* description) {
        devices.write(name + "/operstate", state);
        devices.write(name + "/uevent", description);
        return connection_type(devices.path());
    };
    EXPECT_EQ(connection_type(devices.path() / "absent"), HostActivity::offline);
    EXPECT_EQ(type_with("lo", "unknown\n", ""), HostActivity::offline);
    EXPECT_EQ(type_with("eth0", "down\n", ""), HostActivity::offline);
    EXPECT_EQ(type_with("wwan0", "up\n", "DEVTYPE=wwan\nIFINDEX=3\n"), HostActivity::mobile);
    EXPECT_EQ(type_with("wlan0", "up\n", "IFINDEX=4\nDEVTYPE=wlan\n"), HostActivity::wireless);
    EXPECT_EQ(type_with("eth0", "up\n", ""), HostActivity::wired);
}

}  // namespace
}  // namespace platform
