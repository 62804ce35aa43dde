/*
 * Checks how GlobalConfig reads its file, which the tests write to a temporary folder that is the
 * only search path. The instance keeps its first reading, so each broken file is read in the child
 * process of a death test, and no case leaves an instance to the next.
 */
#include "Classes/data/GlobalConfig.h"

#include <gmock/gmock.h>

#include "Engine/io/Files.h"
#include "tools/support/TempFolder.h"

namespace {

// The root's name and the sibling before <network> are arbitrary, since only <network> directly
// beneath the root counts.
const std::string sound_config = R"(<anything><other/><network>
    <update_url>http://updates.example/v1/</update_url>
    <account_server_ip>10.0.0.1</account_server_ip><account_server_port>4001</account_server_port>
    <account_py_server_ip>::1</account_py_server_ip><account_py_server_port>4002</account_py_server_port>
</network></anything>)";

class GlobalConfigTest : public testing::Test {
protected:
    GlobalConfigTest() { engine::Files::instance().set_search_paths({folder.path()}); }

    TempFolder folder;
};

TEST_F(GlobalConfigTest, ReadsTheFiveValuesOnce) {
    folder.write("data/config.xml", sound_config);
    GlobalConfig::instance();
    folder.write("data/config.xml", "changed");

    const GlobalConfig& config = *GlobalConfig::instance();
    EXPECT_EQ(config.account_server_ip, "10.0.0.1");
    EXPECT_EQ(config.account_server_port, 4001u);
    EXPECT_EQ(config.account_py_server_ip, "::1");
    EXPECT_EQ(config.account_py_server_port, 4002u);
    EXPECT_EQ(config.update_url, "http://updates.example/v1/");
}

TEST_F(GlobalConfigTest, ABrokenFileEndsTheProgramAndSaysWhere) {
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_EXIT(GlobalConfig::instance(), testing::ExitedWithCode(1), "data/config.xml: cannot be read");

    // Among the ports, 4294967296 would wrap to 0 in 32 bits, and 65536 is one past the largest
    // port.
    const struct {
        std::string sound, broken, message;
    } cases[] = {
        {"</network>", "", "XML_ERROR"},
        {sound_config, "<config><nested><network/></nested></config>", "<network> is missing"},
        {"<account_py_server_ip>::1</account_py_server_ip>", "", "<account_py_server_ip> is missing"},
        {"http://updates.example/v1/", "", "<update_url> is empty"},
        {"4001", " 4001", "<account_server_port> is not a port"},
        {"4001", "4001x", "<account_server_port> is not a port"},
        {"4002", "-1", "<account_py_server_port> is not a port"},
        {"4002", "4294967296", "<account_py_server_port> is not a port"},
        {"4002", "65536", "<account_py_server_port> is not a port"},
    };
    for (const auto& [sound, broken, message] : cases) {
        // Replaces the first occurrence only. The sound text must occur in the good file, or
        // replace throws for a position past the end.
        folder.write("data/config.xml",
                     std::string(sound_config).replace(sound_config.find(sound), sound.size(), broken));
        EXPECT_EXIT(GlobalConfig::instance(), testing::ExitedWithCode(1), "data/config.xml: " + message);
    }
}

}  // namespace
