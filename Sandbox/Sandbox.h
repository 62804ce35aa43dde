// The local servers as one object: channel log-on, accounts, the game and the update location. They listen on
// loopback and run on a thread of their own, so a client in the same process may block on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Sandbox/Time.h"
#include "Shared/Commands.h"

namespace client_game {
class RoleInfo;
}

namespace saved {
class Role;
}

namespace sandbox {

class Database;
class Role;
class Tables;

// The seeded role that has every gate open, and the channel account that owns it.
inline constexpr const char* veteran_account = "veteran";
inline constexpr const char* veteran_name = "Aria Moonveil";

struct Ports {
    std::uint16_t channel = 0;
    std::uint16_t account = 0;
    std::uint16_t game = 0;
    std::uint16_t update = 0;
};

struct Options {
    // The baked assets, for "data/MetaData" and "version_info.ini".
    std::filesystem::path assets;
    // Empty keeps the state in memory, for as long as the Sandbox lives.
    std::filesystem::path database;
    // Files that the update location serves in place of its own.
    std::filesystem::path updates;
    // 0 takes a free port.
    Ports ports;
    std::uint32_t seed = 1;
    bool test_commands = false;
    // Called on the sandbox's thread. Such a clock is read only for a request and in settle(); without one
    // the sandbox follows the machine's by itself.
    std::function<Time()> clock;
    // Sees each request of the game link first, on the sandbox's thread. If it gives frames, even none, they
    // are the answer and the request is not served.
    std::function<std::optional<std::string>(GameCommand, std::string_view body)> intercept;
    // Asked on the sandbox's thread of each request that a role's link has the sandbox serve. If it says so,
    // the request is carried out but its answer and pushes are lost, and the link is cut, as when a line
    // fails between the two.
    std::function<bool(GameCommand)> cut_before_answer;
    // Called on the sandbox's thread for every frame of a game link, keep-alives too: `to_client` is false
    // for what the client sent.
    std::function<void(std::uint16_t command, bool to_client)> watch;
};

// Its members are for one thread, which is not the sandbox's own. Failures throw std::runtime_error.
class Sandbox {
public:
    // Starts it, and seeds a new database.
    explicit Sandbox(Options options);
    ~Sandbox();

    const Ports& ports() const { return _options.ports; }
    // Ends in "/".
    std::string update_url() const;
    const Tables& tables() const { return *_tables; }

    // Returns once everything sent so far is answered and the clock's news is pushed. While the sandbox is
    // stopped it does nothing.
    void settle();
    void drop_connections();
    // Like a killed process: only the database is left.
    void stop();
    // Again, on the same ports.
    void start();

    // Changes a role by the rules of Sandbox/rules/ or field by field. If it is online, its client is told of
    // changed numbers, souls, items, quests, experience and mail; of the rest at its next log-on.
    void edit_role(const std::string& name, const std::function<void(Role&)>& change);
    saved::Role role(const std::string& name);
    // What a log-on to the role would bring now.
    client_game::RoleInfo role_info(const std::string& name);
    // Writes frames to the client of a role that is online.
    void push(const std::string& name, std::string_view frames);

private:
    struct Servers;
    Servers& _running();

    Options _options;
    std::unique_ptr<const Tables> _tables;
    std::unique_ptr<Database> _database;
    std::unique_ptr<Servers> _servers;
};

}  // namespace sandbox
