// The game servers that the account server has listed.
#pragma once

#include <client_account.pb.h>

#include <map>
#include <string>
#include <vector>

// A role of the player's account on a listed server.
struct RoleInfo {
    int face_id = 0;
    std::string id;
    std::string name;
};

struct ServerInfo {
    std::string ip;
    std::string name;
    int port = 0;
    int server_id = 0;
    int online_count = 0;
    int maintain_end_time = 0;  // in seconds since the epoch
    bool available = false;
    std::vector<RoleInfo> roles;
};

// The display order: servers with a role first, by that role's face from the highest; then the rest by id.
bool operator<(const ServerInfo& a, const ServerInfo& b);

class AllServerInfo {
public:
    static AllServerInfo* instance();

    void fill(const client_account::AllGameServerInfo& list);
    void sort_for_display();

    // An id that is not listed gives an empty record: no name, id 0, not available.
    const ServerInfo& get(int server_id) const;
    // The server of AccountInfo.
    const ServerInfo& chosen() const;

    std::map<int, ServerInfo> servers;
    std::vector<int> display_order;  // server ids

private:
    AllServerInfo() = default;
};
