/*
 * Drives the updater against a test server and compares the folder tree before and after each run.
 * The fixture is itself the delegate: update() starts a run, and deliver() waits for the workers
 * and then runs one director frame, in which the callbacks fill ends and progress. A run is judged
 * by the single end it reports, written as "success" or "error" with the number of its code. Tests
 * that expect a failure also check that the tree is as it was.
 */
#include "Platform/update/ResourceUpdater.h"

#include <gmock/gmock.h>

#include <latch>
#include <random>

#include "Engine/scene/Director.h"
#include "tests/support/LogWatch.h"
#include "tests/support/UpdateServer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Tree = std::map<std::string, std::string>;

// The updater is declared after the folders and the server, so it is destroyed before them.
class ResourceUpdaterTest : public testing::Test, public UpdateDelegate {
protected:
    ResourceUpdaterTest() {
        // The writable path lies outside root, so what is stored there does not show up in tree().
        engine::Files::instance().set_writable_path(profile.path());
        root.write("storage/ui/old.png", "old");
        root.write("storage/ui/kept.png", "kept");
        before = tree();
        server.publish("version", "7");
        updater.emplace(server.url() + "art.zip", server.url() + "version", root.path() / "storage");
        updater->setDelegate(this);
    }

    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override {
        ends.push_back("success");
        // The function is taken out before it runs, so it runs once and may set a new one, restart
        // the updater or destroy it.
        if (const auto next = std::exchange(on_success, nullptr)) next();
    }
    void onError(UpdateError code) override {
        ends.push_back(engine::concat("error ", static_cast<int>(code)));
    }

    // Ends from before the call are dropped. The workers must finish first, because the one frame
    // that follows can deliver only what is already waiting. Two callbacks give "2 ends" and
    // silence gives "0 ends", so neither can pass for a proper end.
    std::string deliver() {
        ends.clear();
        ResourceUpdater::await_workers();
        engine::Director::instance().run_frame(0);
        return ends.size() == 1 ? ends.front() : engine::concat(ends.size(), " ends");
    }

    std::string update() {
        updater->update();
        return deliver();
    }

    // Everything in and around the storage folder.
    Tree tree() const {
        Tree files;
        for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
            // A folder has no content to read, so storage/ui maps to the word folder, while
            // storage/ui/old.png maps to its text.
            files[entry.path().lexically_relative(root.path())] = engine::read_file(entry).value_or("folder");
        }
        return files;
    }

    LogWatch log;
    TempFolder profile, root;
    Tree before;
    UpdateServer server;
    std::optional<ResourceUpdater> updater;
    std::vector<int> progress;
    std::vector<std::string> ends;
    std::function<void()> on_success;
};

TEST_F(ResourceUpdaterTest, InstallsAPackageOverWhatIsThere) {
    const std::string large(300'000, 'x');
    // The package replaces one file, needs the folders a and a/b without listing them, and brings
    // an empty file. It does not mention ui/kept.png, which has to survive.
    server.publish(
        "art.zip",
        zip_of({{"ui/", "", S_IFDIR}, {"ui/old.png", "new"}, {"a/b/large", large}, {"empty", ""}}));

    EXPECT_EQ(update(), "success");

    Tree expected = before;
    expected["storage/ui/old.png"] = "new";
    expected["storage/a"] = expected["storage/a/b"] = "folder";
    expected["storage/a/b/large"] = large;
    expected["storage/empty"] = "";
    // A bare truth check keeps the 300,000 characters of the large file out of a failure message.
    EXPECT_TRUE(tree() == expected);
    ASSERT_GT(progress.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(ResourceUpdaterTest, AVersionCountsOnlyOnceRecordedAndOnlyForItsAddress) {
    server.publish("art.zip", zip_of({{"a", "1"}}));
    server.publish("music.zip", zip_of({{"b", "1"}}));
    EXPECT_EQ(update(), "success");
    // The same version installs twice, since nothing is recorded until setVersion() is called.
    EXPECT_EQ(update(), "success");

    updater->setVersion();
    // Forgets the requests of the first two runs, so that the next check sees those of the third
    // alone: it asks for the version and leaves the package where it is.
    server.take_requests();
    EXPECT_EQ(update(), "error 2");
    EXPECT_THAT(server.take_requests(), ElementsAre("GET version"));

    // The server still says 7, but 7 was recorded for art.zip, so music.zip counts as new.
    updater->setPackageUrl(server.url() + "music.zip");
    EXPECT_EQ(update(), "success");

    // A release that comes out meanwhile must not be recorded for a package that is older.
    server.publish("version", "8");
    EXPECT_EQ(update(), "success");
    updater->setPackageUrl(server.url() + "art.zip");
    // The last run fetched music.zip under version 8. Were 8 recorded for art.zip here, the update
    // below would end with error 2.
    updater->setVersion();
    EXPECT_EQ(update(), "success");
}

TEST_F(ResourceUpdaterTest, AHostileOrBrokenArchiveChangesNothing) {
    // This entry comes first in the archives built below, so an installation that wrote files as
    // it read them would leave old.png changed.
    const ZipEntry harmless{"ui/old.png", "new"};
    std::string damaged = zip_of({harmless, {"z", "checksummed"}});
    // Five characters replace five, so all sizes and offsets in the archive still fit and the
    // content alone disagrees with its checksum.
    damaged.replace(damaged.find("checksummed"), 5, "wrong");

    const Tree archives{
        {"climbs", zip_of({harmless, {"../../../escaped", "x"}})},
        {"climbs later", zip_of({harmless, {"ui/../../../../escaped", "x"}})},
        {"absolute", zip_of({harmless, {root.path() / "escaped", "x"}})},
        {"link", zip_of({harmless, {"out", root.path(), S_IFLNK}})},
        {"scratch folder", zip_of({harmless, {"./.update/old/0", "x"}})},
        {"file and folder at once", zip_of({harmless, {"a", "x"}, {"a/b", "x"}})},
        {"wrong checksum", damaged},
        {"no archive", "<html>Welcome to the hotel's network</html>"},
        {"empty", ""},
    };
    for (const auto& [name, archive] : archives) {
        SCOPED_TRACE(name);
        server.publish("art.zip", archive);
        EXPECT_EQ(update(), "error 3");
        EXPECT_TRUE(log.take("art.zip"));
        EXPECT_EQ(tree(), before);
    }
}

TEST_F(ResourceUpdaterTest, AnArchiveDamagedAnywhereIsInstalledWholeOrNotAtAll) {
    const std::string archive =
        zip_of({{"ui/", "", S_IFDIR}, {"ui/old.png", "new"}, {"a/b/c", std::string(5000, 'c')}, {"d", "d"}});
    // The fixed seed gives the same damage in each run of the test, so a failure can be repeated.
    std::mt19937 random(5);
    int installed = 0;
    for (int round = 0; round < 80; ++round) {
        std::string damaged = archive;
        // Flips one to three bits: a remainder of 2, for example, gives three. The same bit may be
        // hit twice and so be whole again.
        for (int flip = 1 + random() % 3; flip > 0; --flip)
            damaged[random() % damaged.size()] ^= static_cast<char>(1 << random() % 8);
        server.publish("art.zip", damaged);
        // Taken anew in each round, because an earlier round may have installed its files.
        before = tree();
        const std::string end = update();
        if (end == "success") {
            ++installed;
        } else {
            EXPECT_EQ(end, "error 3");
            EXPECT_EQ(tree(), before);
        }
        // The scratch folder has to be gone after a success as well as after a failure.
        EXPECT_FALSE(fs::exists(root.path() / "storage/.update"));
        log.take("");
    }
    // Some damage lies where nothing reads it.
    EXPECT_GT(installed, 0);
}

TEST_F(ResourceUpdaterTest, AnInstallationThatGetsStuckIsTakenBack) {
    // Files are moved in the order in which the folder lists them, so each takes its turn as the obstacle.
    const std::vector<std::string> names{"a", "b", "c"};
    // The last entry needs a new folder, which has to disappear again along with its file.
    server.publish("art.zip", zip_of({{"a", "new"}, {"b", "new"}, {"c", "new"}, {"fresh/file", "new"}}));
    for (const std::string& obstacle : names) {
        for (const std::string& name : names) {
            // The round before may have left a folder under this name, where a plain file has to
            // go now.
            fs::remove_all(root.path() / "storage" / name);
            // With b as the obstacle, a and c are files and b is a folder with a file in it, which
            // a moved file cannot replace.
            root.write("storage/" + name + (name == obstacle ? "/folder_in_the_way" : ""), "old");
        }
        before = tree();
        EXPECT_EQ(update(), "error 3");
        EXPECT_TRUE(log.take("art.zip"));
        EXPECT_EQ(tree(), before);
    }
}

TEST_F(ResourceUpdaterTest, ANetworkFailureChangesNothing) {
    // The fixture publishes a version but no package, so the version is found and the package is
    // not.
    EXPECT_EQ(update(), "error 1") << "status 404";

    server.publish("art.zip", zip_of({{"ui/old.png", "new"}}));
    server.cut_short("art.zip");
    EXPECT_EQ(update(), "error 1") << "half a body";

    // The address names a file that exists, so the failure comes from the scheme and not from a
    // missing file.
    updater->setVersionFileUrl("file://" + (root.path() / "storage/ui/kept.png").string());
    EXPECT_EQ(update(), "error 1") << "not HTTP";

    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing answers.
    const std::string closed_port = UpdateServer().url();
    updater->setVersionFileUrl(closed_port + "version");
    EXPECT_EQ(update(), "error 1") << "nobody listens";

    EXPECT_TRUE(log.take("art.zip"));
    EXPECT_EQ(tree(), before);
}

TEST_F(ResourceUpdaterTest, AStorageFolderThatCannotBeWrittenIsItsOwnError) {
    // The storage path is now a regular file, in which nothing can be created. The new updater
    // knows no delegate until it is given one.
    updater.emplace(server.url() + "art.zip", server.url() + "version", root.path() / "storage/ui/old.png");
    updater->setDelegate(this);
    EXPECT_EQ(update(), "error 0");
    EXPECT_TRUE(log.take("old.png"));
}

TEST_F(ResourceUpdaterTest, ACallbackMayRestartOrDestroyTheUpdater) {
    server.publish("art.zip", zip_of({{"a", "1"}}));
    // Restarts the updater from within its own success callback. That run is still under way when
    // the next update() returns, and its end is collected further down.
    on_success = [this] { updater->update(); };
    updater->update();
    EXPECT_EQ(update(), "success") << "a second call while busy starts nothing";

    // No update() is needed here: the run that ends now is the one that the first callback
    // started.
    on_success = [this] { updater.reset(); };
    EXPECT_EQ(deliver(), "success");
}

TEST_F(ResourceUpdaterTest, DestroyingItBreaksOffAStalledDownloadInSilence) {
    // The handler holds its own shares of both latches, so they live on for as long as either side
    // needs them.
    const auto stalled = std::make_shared<std::latch>(1), destroyed = std::make_shared<std::latch>(1);
    server.publish("art.zip", zip_of({{"ui/old.png", "new"}}));
    server.cut_short("art.zip", [=] {
        stalled->count_down();
        destroyed->wait();
    });
    updater->update();
    stalled->wait();

    // The server holds the rest of the body back until the latch below is released. A destructor
    // that waited for the download to complete would therefore hang here.
    updater.reset();
    destroyed->count_down();

    EXPECT_EQ(deliver(), "0 ends");
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(tree(), before);
}

}  // namespace
}  // namespace platform
