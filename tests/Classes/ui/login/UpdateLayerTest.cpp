/*
 * Runs the update against a local server, from the version check to the log-in or to the failure
 * that stops it. Deployment publishes the releases, writes the packaged client and points its
 * configuration at the server. One fixture joins it to a game in this process and watches the
 * scene, the other starts a separate program for each start and goes by its exit. Where a test
 * needs a release, it publishes it before the scene or the program starts. Results are judged by
 * the screen, by the requests that reached the server and by the files in the profile.
 */
#include "Classes/ui/login/UpdateLayer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "Classes/data/Localization.h"
#include "tests/support/GameTest.h"
#include "tests/support/UpdateServer.h"
#include "tests/support/WatchedUpdateLayer.h"

namespace {

using testing::ElementsAre;

// An update location, and a client that was packaged with version 1 of everything.
class Deployment {
protected:
    Deployment() { package_client(1); }

    // Builds the text of a version list. For example list(1, "art=2\n") gives the header [ver],
    // then CodeVersion=1, then art=2.
    static std::string list(int code, const std::string& packages) {
        return engine::concat("[ver]\nCodeVersion=", code, "\n", packages);
    }

    void package_client(int code) const {
        package.write("version_info.ini", list(code, "art=1\nmusic=1\nretired=1\nsame=1\n"));
    }

    // The version is a small text of its own beside the zipped list. A client that already knows
    // the version does not fetch the list, so a new list needs a new version.
    void release(const std::string& version, const std::string& version_list) {
        server.publish("version", version);
        server.publish("version_info.zip", zip_of({{"version_info", version_list}}));
    }

    // One package is newer, one is older and one is unknown to the client.
    void release_three_packages(int code = 1) {
        // Against the packaged list art goes from 1 to 2, maps is new and music goes from 1 to 0,
        // so these three are fetched. The entry same is equal and retired is no longer listed, so
        // neither is.
        release("2", list(code, "art=2\nmaps=1\nmusic=0\nsame=1\n"));
        for (const std::string key : {"art", "maps", "music"}) {
            server.publish(key + ".zip", zip_of({{"new/" + key, std::string(128 * 1024, key.back())}}));
        }
    }

    void point_client_here() const {
        engine::Files& files = engine::Files::instance();
        std::string config = files.read("data/config.xml").value();
        const std::size_t start = config.find("<update_url>");
        // The replaced stretch begins with the opening tag and ends before the closing one, so the
        // new text has to bring the opening tag along.
        config.replace(start, config.find("</update_url>") - start, "<update_url>" + server.url());
        package.write("data/config.xml", config);
        // The package is searched before the assets, so the configuration just written hides the
        // one it was made from. The writable path comes before both.
        files.set_search_paths({files.writable_path(), package.path(), "assets"});
    }

    WatchedUpdateLayer& open_update_scene() const {
        point_client_here();
        const auto scene = engine::make<engine::Scene>();
        auto& layer = scene->add<WatchedUpdateLayer>();
        layer.set_tag(UpdateLayer::scene_tag);
        engine::Director::instance().replace_scene(scene);
        return layer;
    }

    // Leaves the zip files in the order they were fetched. Requests other than GET and the one for
    // the version text are dropped, and taking empties the server's record.
    std::vector<std::string> take_downloads() {
        auto requests = server.take_requests();
        std::erase_if(requests, [](const std::string& line) {
            return !line.starts_with("GET") || line == "GET version";
        });
        return requests;
    }

    TempFolder package;
    UpdateServer server;
};

class UpdateLayerTest : public GameTest, public Deployment {};

TEST_F(UpdateLayerTest, FollowsTheSplashAndShowsANetworkFailure) {
    point_client_here();
    // Just short of the splash's end, to show that the update does not cut it off.
    wait(1.9f);
    EXPECT_TRUE(shows("SplashLayer"));
    until("UpdateLayer");
    shot("update_checking");
    EXPECT_FALSE(shows("ProgressBar_update"));

    until("TipDialog");
    // A long wait, to show that the scene stays behind its dialog and does not go on to the log-in
    // by itself.
    wait(5);
    shot("update_network_error");
    EXPECT_EQ(text("host_tip_message"), Localization::instance()->network_error_message);
    EXPECT_TRUE(shows("UpdateLayer"));
    EXPECT_TRUE(log.take("version_info.zip"));
}

TEST_F(UpdateLayerTest, InstallsEveryChangedPackageInKeyOrder) {
    release_three_packages();
    const auto& layer = open_update_scene();
    until("ProgressBar_update");
    // Three packages of 128 KiB make 384 KiB, which is 0.375 MB and is shown rounded.
    EXPECT_EQ(text("Label_resource_number"), "0.38MB");
    EXPECT_EQ(text("Label_percent"), "0%");

    frame();
    until("a package", [&] { return text("Label_percent") != "0%"; });
    shot("update_downloading");
    until("the log-in", [&] { return layer.reached_login; });

    // The list, then each package adds its share to what the bar shows; the last one fills it.
    EXPECT_THAT(layer.percent_on_success, ElementsAre("0%", "66%", "99%", "100%"));
    EXPECT_EQ(text("status"), "download ok");
    EXPECT_THAT(take_downloads(),
                ElementsAre("GET version_info.zip", "GET art.zip", "GET maps.zip", "GET music.zip"));
    EXPECT_TRUE(engine::Files::instance().exists("new/music"));
    // The profile now has the released list as it is: music went down to 0, and retired is gone.
    EXPECT_EQ(engine::read_file(profile.path() / "version_info.ini"),
              list(1, "art=2\nmaps=1\nmusic=0\nsame=1\n"));
}

TEST_F(UpdateLayerTest, AHostileArchiveOrAnUnreadableListStopsTheUpdate) {
    // After a failure the profile's list must still equal the packaged one. If it recorded the
    // release, the next start would take the packages for installed.
    const auto expect_failure = [&](const char* logged) {
        const auto& layer = open_update_scene();
        wait(1);
        EXPECT_EQ(text("status"), "uncompress failed!");
        EXPECT_FALSE(layer.reached_login);
        EXPECT_TRUE(log.take(logged));
        EXPECT_EQ(engine::read_file(profile.path() / "version_info.ini"),
                  engine::read_file(package.path() / "version_info.ini"));
    };
    release_three_packages();
    // The first entry is harmless and the second leaves the target folder. The archive is refused
    // as a whole, so new/maps must not appear either.
    server.publish("maps.zip", zip_of({{"new/maps", "x"}, {"../escaped", "x"}}));
    expect_failure("../escaped");
    shot("update_failed");
    EXPECT_FALSE(engine::Files::instance().exists("new/maps"));

    // The archive can be read but has no entry named version_info.
    server.publish("version_info.zip", zip_of({{"something_else", "x"}}));
    expect_failure("version list");
    // A text without a section, a list under another section and a version that is no number each
    // count as unreadable, not as an empty list, and must stop the update.
    for (const char* broken : {"no list", "[other]\nart=2\n", "[ver]\nart=two\n"}) {
        release("3", broken);
        expect_failure("version list");
    }
}

TEST_F(UpdateLayerTest, AnUnreadableLocalListIsKeptAsideAndCountsAsEmpty) {
    const std::string garbage = "[ver]\nart=damaged\n";
    const std::string path = profile.path() / "version_info.ini";
    profile.write("version_info.ini", garbage);
    release_three_packages();
    // Against an empty list each released package is new, even the one that the packaged list has
    // at the same version, so this one must be there to fetch.
    server.publish("same.zip", zip_of({{"new/same", "x"}}));
    const auto& layer = open_update_scene();
    EXPECT_TRUE(log.take(engine::concat(path, " is kept as ", path, ".unreadable, and an empty list")));
    EXPECT_EQ(engine::read_file(path + ".unreadable"), garbage);
    // The list that takes its place has the section header, without which it would be unreadable
    // in its turn.
    EXPECT_EQ(engine::read_file(path), "[ver]\n");
    until("the log-in", [&] { return layer.reached_login; });
    EXPECT_THAT(take_downloads(), testing::Contains("GET same.zip"));
    EXPECT_TRUE(log.take("cannot read the version list"));
}

// As the next start finds the list that took an unreadable one's place.
TEST_F(UpdateLayerTest, AnEmptyListStaysReadable) {
    const std::string path = profile.path() / "version_info.ini";
    profile.write("version_info.ini", "[ver]\n");
    release_three_packages();
    server.publish("same.zip", zip_of({{"new/same", "x"}}));
    const auto& layer = open_update_scene();
    EXPECT_EQ(engine::read_file(path), "[ver]\n");
    until("the log-in", [&] { return layer.reached_login; });
    EXPECT_THAT(take_downloads(), testing::Contains("GET same.zip"));
}

TEST_F(UpdateLayerTest, AnOutdatedClientIsToldSoAndDownloadsNothing) {
    // The release asks for code version 2 and the client has 1. Only the list is fetched, since
    // the code version is in it and settles the matter before any package.
    release_three_packages(2);
    const auto& layer = open_update_scene();
    wait(1);
    shot("update_outdated");
    EXPECT_TRUE(shows("Label_outdated"));
    EXPECT_EQ(text("Label_resource_number"), "0.38MB") << "a size that is unknown counts as 0";
    EXPECT_THAT(take_downloads(), ElementsAre("GET version_info.zip"));
    EXPECT_FALSE(layer.reached_login);
}

// Each start of the game is a process of its own, on the same profile. It is a fresh program rather than a
// fork: the update server's thread may hold a lock of the allocator at the moment of a fork.
class UpdateAcrossStartsTest : public testing::Test, public Deployment {
protected:
    // Starts the program on this profile and package, waits for its end and puts the result in
    // words. Exit code 0 means that the log-in was reached and 1 that the game stayed in the
    // update. A killed process gives the name of its signal.
    std::string start_game() {
        // The configuration is made from the one in the assets at each start, not from the copy
        // that an earlier start wrote.
        engine::Files::instance().set_search_paths({"assets"});
        point_client_here();
        std::string program = NINEFOLD_START_ONCE, profile_path = profile.path(),
                    package_path = package.path();
        // The spawned program takes writable strings and a null at the end, so the strings are
        // kept in variables of their own until the call is over.
        char* arguments[] = {program.data(), profile_path.data(), package_path.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
            return "not started";
        // The child may ask for a package before this line has run, so whoever wants to kill it
        // waits for this value to leave 0.
        running = child;
        running.notify_all();
        int status = 0;
        waitpid(child, &status, 0);
        running = 0;
        // Asked first, because an exit status means something only for a process that ended by
        // itself.
        if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
        switch (WEXITSTATUS(status)) {
            case EXIT_SUCCESS: return "log-in";
            case EXIT_FAILURE: return "stays";
            default: return "could not start";
        }
    }

    TempFolder profile;
    std::atomic<pid_t> running = 0;
};

TEST_F(UpdateAcrossStartsTest, WithNothingNewTheListIsFetchedOnce) {
    release("1", list(1, "art=1\nsame=1\n"));
    EXPECT_EQ(start_game(), "log-in");
    // Nothing is newer, but the list has to be read to find that out. The version is then
    // remembered, and the second start asks for no more than that.
    EXPECT_THAT(server.take_requests(), ElementsAre("GET version", "GET version_info.zip"));
    EXPECT_EQ(start_game(), "log-in");
    EXPECT_THAT(server.take_requests(), ElementsAre("GET version"));
}

TEST_F(UpdateAcrossStartsTest, ARunKilledHalfWayIsResumed) {
    release_three_packages();
    server.cut_short("maps.zip", [this] {
        // Waits until the child's id is known. A kill with the initial 0 would hit this test's own
        // process group.
        running.wait(0);
        kill(running, SIGKILL);
    });
    EXPECT_EQ(start_game(), strsignal(SIGKILL));
    EXPECT_FALSE(exists(profile.path() / "new/maps"));
    // Drops the requests of the killed run, so that the next check sees only the second one.
    server.take_requests();

    EXPECT_EQ(start_game(), "log-in");
    // The killed run recorded nothing as installed, so the list and all three packages are fetched
    // again, even art.zip, which comes before the broken one.
    EXPECT_THAT(take_downloads(),
                ElementsAre("GET version_info.zip", "GET art.zip", "GET maps.zip", "GET music.zip"));
    EXPECT_EQ(file_size(profile.path() / "new/maps"), 128u * 1024);
    EXPECT_FALSE(exists(profile.path() / ".update"));

    EXPECT_EQ(start_game(), "log-in");
    EXPECT_THAT(take_downloads(), ElementsAre());
}

TEST_F(UpdateAcrossStartsTest, AnOutdatedClientStaysBlockedUntilItIsReplaced) {
    release_three_packages(2);
    // Started twice because the first run must not remember the version as done, or the second
    // would skip the check and let the old client in.
    EXPECT_EQ(start_game(), "stays");
    EXPECT_EQ(start_game(), "stays");
    package_client(2);
    EXPECT_EQ(start_game(), "log-in");
    EXPECT_TRUE(exists(profile.path() / "new/music"));
}

}  // namespace
