#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

#include "Platform/TerminalLog.h"
#include "tools/driver/Console.h"

namespace {

constexpr int exit_usage = 2;
constexpr std::string_view usage = R"(Usage: ninefold-drive [--verbose]

Plays the game without a window, by the lines on standard input, against the servers that the game itself
would use. Each line is answered by one line: "ok", a value, or "error: ...". The exit status is not zero if
any line failed.

  tap PATH | tap X Y        press and release at a widget's centre, or at a design point
  drag X1 Y1 X2 Y2          drag between two design points
  type TEXT                 type into the field that has the focus
  key back|enter|backspace  press a key
  wait SECONDS              advance the clock
  until PATH                advance it until PATH is visible, for at most 120 s
  text PATH                 the text that a widget shows
  tree                      the running scene as JSON
  shot FILE [WIDTH HEIGHT]  write the frame as a PNG

PATH is class or widget names joined by "/", each the nearest visible match below the one before;
name[2] is the third match.

  --verbose  print the whole log on standard error, not only warnings and errors
  --help     print this text
)";

bool drive_with_configured_servers() {
    driver::Harness game(player_folder(), std::chrono::system_clock::now());
    // Servers in other processes answer in real time, which frames that cost nothing would outrun.
    const auto pace =
        game.before_each_frame([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    game.frame();
    return driver::Console(game).run(std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument == "--help") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (argument != "--verbose") {
            std::cerr << "ninefold-drive: unknown argument " << argument << "\n\n" << usage;
            return exit_usage;
        }
        verbose = true;
    }

    const auto terminal_log = platform::open_terminal_log(verbose);
    try {
        return drive_with_configured_servers() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
        return EXIT_FAILURE;
    }
}
