// ninefold-sandbox: the local servers as a program.
#include <getopt.h>
#include <signal.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <random>

#include "Sandbox/Sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t default_first_port = 19100;

constexpr const char* usage = R"(Usage: ninefold-sandbox [OPTION]...
Runs Ninefold's channel log-on, account and game servers and its update location on this machine, until it
is interrupted. It prints one line when it is ready.

  --database FILE   keep the state here (default: $XDG_DATA_HOME/ninefold/sandbox.db)
  --assets FOLDER   the baked assets (default: those of this build)
  --updates FOLDER  serve these files from the update location
  --port NUMBER     the first of four ports in a row: updates, channel, account, game (default: 19100);
                    0 takes any free ones
  --seed NUMBER     make every draw repeatable
  --test-commands   answer the developer panel's commands
  --help            show this text
)";

// The whole text must be a number: "80x" stops before the end, and an empty text gives an error.
// Values too big for the type fail inside from_chars(), smaller ones over the limit in the last
// test. For the unsigned types used here a minus sign is refused too.
template <class Number>
Number parse_number(const char* text, Number largest) {
    Number number{};
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, number);
    if (error != std::errc() || rest != end || number > largest)
        throw std::runtime_error(std::string("not a usable number: ") + text);
    return number;
}

sandbox::Ports ports_from(std::uint16_t first) {
    if (first == 0) return {};
    // The sum is an int, which the braces below would refuse to narrow without the cast. From
    // 19100, updates take 19100, channel 19101, account 19102 and game 19103.
    const auto nth = [=](int n) { return static_cast<std::uint16_t>(first + n); };
    return {.channel = nth(1), .account = nth(2), .game = nth(3), .update = first};
}

// Beside the game's own files. The XDG rules have a relative path ignored.
fs::path default_database() {
    // Either variable may be unset, which getenv() reports as null. Without HOME the path starts
    // from the current folder.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path folder = (data_home && *data_home == '/' ? fs::path(data_home)
                                                            : fs::path(home ? home : ".") / ".local/share") /
                            "ninefold";
    // Makes missing parents as well and accepts a folder that exists. A failure throws and ends up
    // in main()'s handler.
    fs::create_directories(folder);
    return folder / "sandbox.db";
}

// Blocks the signals before any thread starts, so that only sigwait() sees them.
int serve(const sandbox::Options& options) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // Threads inherit the mask of the thread that creates them, so this must precede the servers.
    // An unblocked SIGINT would end the process at once, without running destructors.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // A local, so that its destructor runs when a signal has ended the wait below.
    const sandbox::Sandbox servers(options);
    const sandbox::Ports& ports = servers.ports();
    // std::endl flushes, so a program reading this through a pipe gets the line at once.
    std::cout << "The sandbox is ready: channel " << ports.channel << ", account " << ports.account
              << ", game " << ports.game << ", updates " << servers.update_url() << std::endl;
    int received = 0;
    // sigwait() gives 0 on success, which becomes the exit status: being interrupted is the normal
    // way to end.
    return sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // The letters are just return codes for the switch. The empty short option string below means
    // that -d is not accepted. The empty last entry ends the table for getopt_long().
    constexpr option known[] = {
        {"database", required_argument, nullptr, 'd'}, {"assets", required_argument, nullptr, 'a'},
        {"updates", required_argument, nullptr, 'u'},  {"port", required_argument, nullptr, 'p'},
        {"seed", required_argument, nullptr, 's'},     {"test-commands", no_argument, nullptr, 't'},
        {"help", no_argument, nullptr, 'h'},           {}};
    // Goes two levels up from the real path of the executable: /x/bin/ninefold-sandbox finds
    // /x/assets, whatever the current folder is.
    sandbox::Options options{.assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets",
                             .ports = ports_from(default_first_port),
                             .seed = std::random_device()()};
    for (int letter = 0; (letter = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
        switch (letter) {
            case 'd': options.database = optarg; break;
            case 'a': options.assets = optarg; break;
            case 'u': options.updates = optarg; break;
            // The limit of 65532 leaves room for the three ports that follow, up to 65535.
            case 'p': options.ports = ports_from(parse_number<std::uint16_t>(optarg, UINT16_MAX - 3)); break;
            case 's': options.seed = parse_number<std::uint32_t>(optarg, UINT32_MAX); break;
            case 't': options.test_commands = true; break;
            case 'h': std::cout << usage; return 0;
            // Unknown options and missing values arrive here, after getopt_long() has printed its
            // own message.
            default: std::cerr << usage; return 2;
        }
    }
    // After the loop optind stands at the first argument that is no option.
    if (optind < argc) throw std::runtime_error(std::string("unexpected argument: ") + argv[optind]);
    // Asked for only when no file was named, because default_database() also creates folders.
    if (options.database.empty()) options.database = default_database();
    return serve(options);
} catch (const std::exception& error) {
    std::cerr << "ninefold-sandbox: " << error.what() << '\n';
    return 1;
}
