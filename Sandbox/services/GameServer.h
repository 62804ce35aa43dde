// The game server: log-on and role creation, after which a link's requests go to the command table.
#pragma once

#include "Sandbox/Sandbox.h"
#include "Sandbox/commands/Commands.h"
#include "Sandbox/services/Accounts.h"

namespace sandbox {

class GameServer {
public:
    using Watch = decltype(Options::watch);

    GameServer(World& world, Accounts& accounts, const Options& options)
        : _world(world),
          _accounts(accounts),
          _commands(options.test_commands),
          _intercept(options.intercept),
          _cut_before_answer(options.cut_before_answer),
          _watch(options.watch) {}

    std::unique_ptr<Session> open_session(Link& link);
    // Tells the roles that are online what the clock has brought them.
    void follow_clock();

private:
    class GameSession;

    World& _world;
    Accounts& _accounts;
    Commands _commands;
    decltype(Options::intercept) _intercept;
    decltype(Options::cut_before_answer) _cut_before_answer;
    decltype(Options::watch) _watch;
};

}  // namespace sandbox
