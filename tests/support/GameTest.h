// The fixture for tests of screens: the launched game on an empty profile, played through driver::Harness.
//
//     tap("MainUI/button_bag");
//     until("BagLayer");
//     EXPECT_EQ(text("Label_gold"), "5");
//     shot("bag");
//
// A step that cannot be taken ends the test, and lists what was on screen.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "tests/support/LogWatch.h"
#include "tools/driver/Harness.h"
#include "tools/support/TempFolder.h"

// What has to be there before the launch, and to outlast the game.
struct GameSurroundings {
    LogWatch log;
    // The writable folder. A file written here replaces the packaged one.
    TempFolder profile;
};

class GameTest : public testing::Test, public GameSurroundings, public driver::Harness {
public:
    // Files of the profile by name, as the game finds them at its launch.
    using ProfileFiles = std::map<std::string, std::string>;

    GameTest() : GameTest(ProfileFiles{}) {}
    explicit GameTest(const ProfileFiles& files);

    // Makes it the running scene, at once.
    void show(std::shared_ptr<engine::Scene> scene);

    // Shows a new scene that holds one T.
    template <class T, class... Args>
    T& show(Args&&... args) {
        const auto scene = engine::make<engine::Scene>();
        T& layer = scene->add<T>(std::forward<Args>(args)...);
        show(scene);
        return layer;
    }

    // With NINEFOLD_SHOTS set, writes shots/NAME.png in the build folder; NINEFOLD_SHOTS=2 doubles its size,
    // which turns the pictures dense and reads their files again: take it after what a test checks of those.
    // A failed step then leaves shots/failed.SUITE.TEST.png.
    void shot(const std::string& name);

protected:
    // Screens leave the stage while what a derived fixture holds, such as servers, is still there.
    void TearDown() override;
    void onFailure(const std::string& message, Place place) override;

private:
    bool _failing = false;
};
