/*
 * Checks how files are looked up along search paths, and how JSON and settings files that are
 * damaged or hold the wrong types are handled. The lookup tests point the shared Files instance at
 * a temporary folder, each setting the package root and search paths anew because the instance
 * outlives a test. The settings tests go through a real file: one Settings object writes it,
 * another reads it back, and LogWatch confirms what was reported on the way.
 */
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
    // The writable path must be set before this line reads it back. "assets" is relative and is
    // found under the package root.
    files.set_search_paths({files.writable_path(), "assets"});
    EXPECT_TRUE(files.writable_path().ends_with("/player/"));

    EXPECT_FALSE(files.read("data/a.txt"));
    folder.write("assets/data/a.txt", "packaged");
    // The same name was looked up in vain just before, so a miss must not be remembered; nor may
    // this hit, once the player's copy arrives.
    EXPECT_EQ(files.read("data/a.txt"), "packaged");
    folder.write("player/data/a.txt", "updated");
    EXPECT_EQ(files.read("data/a.txt"), "updated");
    // By now "data" exists as a folder under both search paths, and a folder does not count as a
    // file.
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
    // Both copies are now damaged, so the search moves on from the first, logs that, and throws on
    // the second.
    EXPECT_THROW(read_json("a.json"), std::runtime_error);
    EXPECT_TRUE(log.take(concat(folder.path().string(), "/assets/a.json is read instead")));
    EXPECT_THROW(read_json("b.json"), std::runtime_error);
}

class SettingsTest : public testing::Test {
protected:
    std::optional<std::string> stored(const std::string& name) const {
        return read_file(folder.path() / name);
    }

    LogWatch log;
    const TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in order of
    // declaration.
    const std::string path = folder.path() / "settings.json";
};

TEST_F(SettingsTest, SurviveARestart) {
    Settings first(path);
    first.set_bool("sound", false);
    first.set_int("server", 7);
    first.set_string("name", "a \"b\"\n");

    // The first object is still alive here, so its setters must have written the file themselves
    // rather than leaving that to its destructor.
    const Settings second(path);
    EXPECT_FALSE(second.get_bool("sound", true));
    EXPECT_EQ(second.get_int("server"), 7);
    EXPECT_EQ(second.get_string("name"), "a \"b\"\n");
    EXPECT_FALSE(second.was_unreadable());
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreSaved) {
    // The length is given for the second string because it holds a zero byte, at which it would
    // otherwise end after four of its six bytes. The third is valid JSON, but an array rather than
    // an object.
    const std::string broken[] = {R"({"name": "pilgr)", std::string("\x89PNG\0\x1a", 6), R"(["name"])", ""};
    for (std::size_t index = 0; index < std::size(broken); ++index) {
        folder.write("settings.json", broken[index]);
        Settings settings(path);
        // The folder is shared by all rounds, so names must not collide: index 0 gives
        // ".unreadable", index 1 gives ".unreadable-2".
        const std::string aside = index == 0 ? ".unreadable" : concat(".unreadable-", index + 1);
        EXPECT_TRUE(log.take(concat(path, " cannot be read; it is kept as ", path, aside, ",")));
        EXPECT_TRUE(settings.was_unreadable());
        settings.set_string("name", "Wanderer");

        EXPECT_EQ(stored("settings.json" + aside), broken[index]) << index;
        EXPECT_EQ(Settings(path).get_string("name"), "Wanderer");
    }
    EXPECT_EQ(stored("settings.json.unreadable"), broken[0]) << "an earlier copy stays";
}

TEST_F(SettingsTest, FieldsOfAWrongTypeAreNamed) {
    // 4294967296 is 2 to the 32nd, too large for a 32-bit int.
    folder.write("settings.json", R"({"volume": 0.5, "server": 4294967296, "list": [1], "none": null,
                                      "first_login": "false", "name": "ann"})");
    const Settings settings(path);
    for (const char* left_out :
         {"volume is left out, since 0.5", "server is left out", "list is left out", "none is left out"})
        EXPECT_TRUE(log.take(left_out)) << left_out;
    EXPECT_EQ(settings.get_int("server", -1), -1);
    EXPECT_FALSE(settings.was_unreadable());

    // The default is true, so a "false" string taken as a flag would show here.
    EXPECT_TRUE(settings.get_bool("first_login", true));
    EXPECT_TRUE(log.take(concat(path, ": the setting first_login holds \"false\", which is no flag")));
    EXPECT_EQ(settings.get_int("name", -1), -1);
    EXPECT_TRUE(log.take("the setting name holds \"ann\", which is no whole number"));
    EXPECT_EQ(settings.get_string("name"), "ann");
}

}  // namespace
}  // namespace engine
