// The game server: log-on and role creation, after which a link's requests go to the command table.
#pragma once

#include "Sandbox/Sandbox.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/services/Accounts.h"

namespace sandbox {

class GameServer {
public:
    using Intercept = decltype(Options::intercept);
    using Watch = decltype(Options::watch);

    GameServer(World& world, Accounts& accounts, bool with_test_commands, Intercept intercept, Watch watch)
        : _world(world),
          _accounts(accounts),
          _commands(with_test_commands),
          _intercept(std::move(intercept)),
          _watch(std::move(watch)) {}

    std::unique_ptr<Session> open_session(Link& link);
    // Tells the roles that are online what the clock has brought them.
    void follow_clock();

private:
    class GameSession;

    World& _world;
    Accounts& _accounts;
    Commands _commands;
    Intercept _intercept;
    Watch _watch;
};

}  // namespace sandbox
