/*
 * Ties a sandbox server to one harness by copying the game's wall clock into atomics that the
 * sandbox's thread reads. A hook before each frame lets the sandbox finish what it was sent, and
 * then moves its time on. The constructor ends by writing the configuration that leads the client
 * to the sandbox's ports, and the destructor stops it before any log is written.
 */
#include "tools/driver/PrivateSandbox.h"

#include <ctime>
#include <fstream>

#include "Engine/io/Clock.h"
#include "Engine/io/Files.h"

namespace driver {
namespace {

std::time_t wall_seconds() {
    return std::chrono::system_clock::to_time_t(engine::Clock::wall_now());
}

int utc_offset() {
    const std::time_t now = wall_seconds();
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC at the game's present moment, so a change of zone or of daylight saving
    // shows in it. Shanghai gives 28800.
    return static_cast<int>(local.tm_gmtoff);
}

void write_config(const std::filesystem::path& file, const sandbox::Sandbox& servers) {
    const auto element = [](std::string_view name, const auto&... content) {
        return engine::concat('<', name, '>', content..., "</", name, '>');
    };
    constexpr std::string_view loopback = "127.0.0.1";
    // The stream creates no folders, so the file's folder must exist. It closes with the
    // statement, which leaves the file complete on return.
    std::ofstream(file) << element("config",
                                   element("network", element("account_server_ip", loopback),
                                           element("account_server_port", servers.ports().account),
                                           element("account_py_server_ip", loopback),
                                           element("account_py_server_port", servers.ports().channel),
                                           element("update_url", servers.update_url())));
}

const char* command_log() {
    // Null when the variable is unset, which turns off both the recording and the writing.
    return std::getenv("NINEFOLD_COMMAND_LOG");
}

}  // namespace

PrivateSandbox::PrivateSandbox(Harness& game, const std::filesystem::path& profile, Intercept intercept,
                               Cut cut, bool test_commands)
    : _seconds(wall_seconds()),
      _utc_offset(utc_offset()),
      _sandbox({.assets = engine::Files::instance().package_root() / "assets",
                .test_commands = test_commands,
                .clock =
                    [this] {
                        // Both values are declared before _sandbox, so they are set before its
                        // thread can ask for the time.
                        return sandbox::Time{_seconds, _utc_offset};
                    },
                .intercept = std::move(intercept),
                .cut_before_answer = std::move(cut),
                .watch = command_log() ? std::function([this](std::uint16_t command, bool to_client) {
                    const std::scoped_lock lock(_mutex);
                    // A set keeps each command once per direction, however often it crosses.
                    _crossings.emplace(to_client, command);
                })
                                       : nullptr}),
      _catching_up(game.before_each_frame([this] {
          // What has been sent is served at the time it was sent, whenever the sandbox's thread gets to it.
          _sandbox.settle();
          _utc_offset = utc_offset();
          // exchange() stores the new second and returns the old one. Only when they differ does
          // the sandbox settle again, so a frame within the same second costs one settling.
          if (const auto now = wall_seconds(); _seconds.exchange(now) != now) _sandbox.settle();
      })) {
    write_config(profile / "data/config.xml", _sandbox);
}

PrivateSandbox::~PrivateSandbox() {
    // Stopping comes first, because the loop below reads the crossings without the lock.
    _sandbox.stop();
    if (!command_log()) return;
    std::string lines;
    // The set sorts by direction and then by number, and false comes before true, so the "from
    // client" lines lead.
    for (const auto& [to_client, command] : _crossings)
        lines += engine::concat(to_client ? "to client " : "from client ", command, "\n");
    // One write, so that tests that end together do not mix their lines.
    std::ofstream(command_log(), std::ios::app) << lines << std::flush;
}

}  // namespace driver
