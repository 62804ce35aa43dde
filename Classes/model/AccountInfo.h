// What the sign-in chain has learnt so far. A reconnect signs in with it again. It is never stored or logged.
#pragma once

#include <string>

struct AccountInfo {
    static constexpr int no_server = -1;

    static AccountInfo* instance() {
        static AccountInfo account;
        return &account;
    }

    std::string account_name;
    std::string password;       // the channel's id of the account
    std::string validate_code;  // admits to the chosen game server
    int server_id = no_server;
    std::string role_id;  // empty while the account has no role on that server
};
