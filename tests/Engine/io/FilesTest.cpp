#include "Engine/io/Files.h"

#include "Engine/io/Json.h"
#include "Engine/io/Settings.h"
#include "tests/support/LogWatch.h"
#include "tools/support/TempFolder.h"

namespace engine {
namespace {

TEST(Files, TheFirstSearchPathWinsEvenForAFileThatArrivesLater) {
    const TempFolder folder;
    Files& files = Files::instance();
    files.set_package_root(folder.path());
    files.set_writable_path(folder.path() / "player");
    files.set_search_paths({files.writable_path(), "assets"});
    EXPECT_TRUE(files.writable_path().ends_with("/player/"));

    EXPECT_FALSE(files.read("data/a.txt"));
    folder.write("assets/data/a.txt", "packaged");
    EXPECT_EQ(files.read("data/a.txt"), "packaged");
    folder.write("player/data/a.txt", "updated");
    EXPECT_EQ(files.read("data/a.txt"), "updated");
    EXPECT_FALSE(files.read("data"));
}

TEST(Files, ADamagedCopyGivesWayToTheNextOneAlongTheSearchPaths) {
    LogWatch log;
    const TempFolder folder;
    Files& files = Files::instance();
    files.set_package_root(folder.path());
    files.set_search_paths({"player", "assets"});
    folder.write("player/a.json", R"({"from": "play)");
    folder.write("assets/a.json", R"({"from": "assets"})");

    EXPECT_EQ(read_json("a.json").at("from"), "assets");
    EXPECT_TRUE(log.take(concat(folder.path().string(), "/player/a.json cannot be used (")));

    // The last copy is the caller's to report.
    folder.write("assets/a.json", "[");
    EXPECT_THROW(read_json("a.json"), std::runtime_error);
    EXPECT_TRUE(log.take(concat(folder.path().string(), "/assets/a.json is read instead")));
    EXPECT_THROW(read_json("b.json"), std::runtime_error);
}

TEST(Settings, SurviveARestartAndABrokenFile) {
    LogWatch log;
    const TempFolder folder;
    const std::string path = folder.path() / "settings.json";
    folder.write("settings.json", "{\"half");
    Settings first(path);
    EXPECT_TRUE(log.take("settings.json"));
    first.set_bool("sound", false);
    first.set_int("server", 7);
    first.set_string("name", "a \"b\"\n");

    const Settings second(path);
    EXPECT_FALSE(second.get_bool("sound", true));
    EXPECT_EQ(second.get_int("server"), 7);
    EXPECT_EQ(second.get_string("name"), "a \"b\"\n");
    EXPECT_EQ(second.get_int("name", -1), -1);
}

}  // namespace
}  // namespace engine
