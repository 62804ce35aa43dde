/*
 * Launches the game on a prepared profile, and turns a step that fails into a reported failure
 * that ends the test. The profile is filled before the launch, and the Director is shut down once
 * the test body is over. Pictures are written only if NINEFOLD_SHOTS is set.
 */
#include "tests/support/GameTest.h"

#include "Engine/io/Files.h"
#include "tools/driver/Stage.h"

using namespace engine;

namespace {

// Runs while the argument for the Harness base is worked out. GameSurroundings stands before
// Harness among the bases, so the profile folder already exists by then.
const std::filesystem::path& holding(const TempFolder& profile, const GameTest::ProfileFiles& files) {
    for (const auto& [name, content] : files) profile.write(name, content);
    return profile.path();
}

}  // namespace

GameTest::GameTest(const ProfileFiles& files) : Harness(holding(profile, files)) {
    set_time_zone("UTC");
}

void GameTest::TearDown() {
    Director::instance().shut_down();
}

void GameTest::show(std::shared_ptr<Scene> scene) {
    Director::instance().replace_scene(std::move(scene));
    frame();
}

void GameTest::shot(const std::string& name) {
    const char* const setting = std::getenv("NINEFOLD_SHOTS");
    if (!setting) return;
    // Only the exact value 2 doubles the size; any other, even an empty one, gives 1.
    const int scale = std::string_view(setting) == "2" ? 2 : 1;
    const auto folder = Files::instance().package_root() / "shots";
    std::filesystem::create_directories(folder);
    save_shot(folder / (name + ".png"), {design_size.width * scale, design_size.height * scale});
}

void GameTest::onFailure(const std::string& message, Place place) {
    ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line())) << message << "\nOn screen:\n"
                                                                      << driver::stage_outline();
    // Writing the picture is a step that can fail too.
    if (!std::exchange(_failing, true)) {
        // The flag is set by now, so a failure inside shot does not start another shot.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = concat("failed.", test.test_suite_name(), ".", test.name());
        // Parameterized tests have slashes in their names, which would act as folders:
        // Sizes/BagTest with Opens/0 gives failed.Sizes.BagTest.Opens.0.
        std::ranges::replace(name, '/', '.');
        shot(name);
    }
    // The one exception that GoogleTest takes for a failure that has been reported already.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, place.file_name(),
                                       static_cast<int>(place.line()), message.c_str()});
}
