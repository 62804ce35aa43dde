// The game server: log-on and role creation, after which a link's requests go to the command table.
#pragma once

#include "Sandbox/commands/Commands.h"
#include "Sandbox/services/Accounts.h"

namespace sandbox {

class GameServer {
public:
    GameServer(World& world, Accounts& accounts, bool with_test_commands)
        : _world(world), _accounts(accounts), _commands(with_test_commands) {}

    std::unique_ptr<Session> open_session(Link& link);
    // Tells the roles that are online what the clock has brought them.
    void follow_clock();

private:
    class GameSession;

    World& _world;
    Accounts& _accounts;
    Commands _commands;
};

}  // namespace sandbox
