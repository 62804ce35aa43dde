/*
 * Turns the command line into one of two ways to run the game, then lets a console answer standard
 * input line by line. With a role, the game gets a temporary profile and private servers; without
 * one, the player's folder and the present time. Either way a first frame runs before the first
 * line is read, and the console's result decides the exit status.
 */
#include <cstdlib>
#include <iostream>
#include <thread>

#include "Platform/TerminalLog.h"
#include "tools/driver/Console.h"
#include "tools/driver/PrivateSandbox.h"
#include "tools/driver/Screens.h"
#include "tools/driver/SignIn.h"
#include "tools/support/TempFolder.h"

namespace {

// Differs from EXIT_FAILURE, so a script can tell a bad argument from a failed run.
constexpr int exit_usage = 2;
constexpr std::string_view usage = R"(Usage: ninefold-drive [--role new|veteran] [--verbose]

Plays the game without a window, by the lines on standard input. Each line is answered by one line: "ok", a
value, or "error: ...". The exit status is not zero if any line failed.

  tap PATH | tap X Y        press and release at a widget's centre, or at a design point
  drag X1 Y1 X2 Y2          drag between two design points
  type TEXT                 type into the field that has the focus
  key back|enter|backspace  press a key
  wait SECONDS              advance the clock
  until PATH                advance it until PATH is visible, for at most 120 s
  text PATH                 the text that a widget shows
  tree                      the running scene as JSON
  shot FILE [WIDTH HEIGHT]  write the frame as a PNG
  screens                   every screen class
  open CLASS                open that screen with sample arguments, from a fresh hub

PATH is class or widget names joined by "/", each the nearest visible match below the one before;
name[2] is the third match.

  --role new      start at the splash, with a private sandbox and an empty profile
  --role veteran  the same, but go on into the hub with the role that has every gate open
  --verbose       print the whole log on standard error, not only warnings and errors
  --help          print this text

Without --role it uses the profile and the servers that the game itself would.
)";

bool answer_lines(driver::Harness& game) {
    driver::Console console(game);
    // The names are joined by spaces, not line breaks, to keep the answer to one line.
    console.add("screens", [](const std::string&) {
        std::string names;
        for (const auto& [name, screen] : driver::screens()) names += (names.empty() ? "" : " ") + name;
        return names;
    });
    console.add("open", [&game](const std::string& name) {
        driver::open_sample(game, name);
        return std::nullopt;
    });
    return console.run(std::cin, std::cout);
}

bool drive_with_private_sandbox(bool as_veteran) {
    // The order of these three matters: they are destroyed in reverse, so the servers go before
    // the game they were given, and the folder that both use goes last.
    const TempFolder profile;
    driver::Harness game(profile.path());
    const driver::PrivateSandbox servers(game, profile.path());
    game.frame();
    if (as_veteran) driver::enter_hub(game, sandbox::veteran_account);
    return answer_lines(game);
}

bool drive_with_configured_servers() {
    driver::Harness game(player_folder(), std::chrono::system_clock::now());
    // Servers in other processes answer in real time, which frames that cost nothing would outrun.
    const auto pace =
        game.before_each_frame([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    game.frame();
    return answer_lines(game);
}

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    std::string_view role;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // Empty after the last argument, since argv[argc] is null and cannot become a string_view.
        // A trailing --role therefore ends in the usage error.
        const std::string_view next = index + 1 < argc ? argv[index + 1] : "";
        if (argument == "--help") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (argument == "--verbose") {
            verbose = true;
        } else if (argument == "--role" && (next == "new" || next == "veteran")) {
            // Steps over the value too: in "--role veteran --verbose", index goes from 1 to 2
            // here, and the loop goes on at 3.
            role = argv[++index];
        } else {
            std::cerr << "ninefold-drive: cannot use the argument " << argument << "\n\n" << usage;
            return exit_usage;
        }
    }

    // Declared outside the try block, so it still exists when the handler logs the failure.
    const auto terminal_log = platform::open_terminal_log(verbose);
    try {
        // Only "new" and "veteran" get past the loop, so a role that is not "veteran" is "new".
        const bool succeeded =
            role.empty() ? drive_with_configured_servers() : drive_with_private_sandbox(role == "veteran");
        return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        engine::log::error(failure.what());
        return EXIT_FAILURE;
    }
}
