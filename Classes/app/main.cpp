/*
 * Reads the command line, opens the log, sets the writable folder and runs the game in a window.
 * The exit status is 0 after a normal run or --help, 2 for an unknown argument, and EXIT_FAILURE
 * when the run fails or throws.
 */
#include <cstdlib>
#include <iostream>
#include <span>

#include "Classes/app/GameApplication.h"
#include "Engine/io/Files.h"
#include "Engine/io/Log.h"
#include "Platform/TerminalLog.h"

namespace {

constexpr int exit_usage = 2;
constexpr std::string_view usage = R"(Usage: ninefold [--verbose]

Opens the game. Settings and downloaded updates are kept in $XDG_DATA_HOME/ninefold/, where a
data/config.xml replaces the packaged server addresses.

  --verbose  print the whole log, not only warnings and errors
  --help     print this text
)";

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    // Arguments are taken in order, so whichever of --help and an unknown argument comes first
    // decides.
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (argument != "--verbose") {
            std::cerr << "ninefold: unknown argument " << argument << "\n\n" << usage;
            return exit_usage;
        }
        verbose = true;
    }

    // Opened outside the try block, so that it still exists when the handler logs the failure.
    const auto terminal_log = platform::open_terminal_log(verbose);
    try {
        engine::log::debug("main: starting");
        // player_folder may throw, which is why this stands inside the try block.
        engine::Files::instance().set_writable_path(player_folder());
        GameApplication application("notify-send");
        return engine::run_in_window(application, "Ninefold") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
        return EXIT_FAILURE;
    }
}
