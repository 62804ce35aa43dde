/*
 * Checks that a launch leads to the splash with the writable folder searched first, and that
 * minimising halts timed callbacks and music until the window is restored.
 */
#include "Engine/backend/Audio.h"
#include "Engine/io/Files.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, LaunchesIntoTheSplashWithTheWritableFolderInFront) {
    frame();
    EXPECT_EQ(picture("SplashLayer/Image"), "logo.png");
    EXPECT_EQ(center_of("SplashLayer/Image"), screen_center);
    wait(1);
    shot("splash");

    EXPECT_TRUE(std::filesystem::is_directory(profile.path() / "data"));
    profile.write("logo.png", "updated");
    EXPECT_EQ(Files::instance().read("logo.png"), "updated");
}

TEST_F(GameApplicationTest, TheBackgroundStopsFramesAndMusic) {
    int ticks = 0;
    show<Layer>().every("tick", 1, [&] { ++ticks; });

    minimise();
    wait(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(Audio::instance().is_music_paused());

    restore();
    // Just over one interval: had the five minimised seconds counted, more than one tick would
    // have come.
    wait(1.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(Audio::instance().is_music_paused());
}

}  // namespace
