// One start of the game, up to the log-in, in a process of its own, as a player starts it again and again:
//   start_once PROFILE PACKAGE
// PACKAGE holds the files that the client was shipped with. The exit status is 0 if the update let the player
// through to the log-in within a second, 1 if it kept them on the update scene, and 2 if it could not start.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "Engine/io/Files.h"
#include "tests/support/WatchedUpdateLayer.h"
#include "tools/driver/Harness.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: start_once PROFILE PACKAGE\n";
        return 2;
    }
    driver::Harness game(argv[1]);
    engine::Files& files = engine::Files::instance();
    files.set_search_paths({files.writable_path(), argv[2], "assets"});
    const auto scene = engine::make<engine::Scene>();
    auto& layer = scene->add<WatchedUpdateLayer>();
    layer.set_tag(UpdateLayer::scene_tag);
    engine::Director::instance().replace_scene(scene);
    game.wait(1);
    return layer.reached_login ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "start_once: " << error.what() << "\n";
    return 2;
}
