// The channel log-on server and the account server, and the codes with which they vouch for a client.
#pragma once

#include "Sandbox/state/World.h"

namespace sandbox {

class Accounts {
public:
    explicit Accounts(World& world) : _world(world) {}

    std::unique_ptr<Session> open_channel_session(Link& link);
    std::unique_ptr<Session> open_account_session(Link& link, std::uint16_t game_port);

    // A code is good for one game log-on.
    std::string issue_code(const std::string& account);
    bool redeem_code(const std::string& account, const std::string& code);

private:
    World& _world;
    std::map<std::string, std::string> _codes;  // by account; never saved
};

}  // namespace sandbox
