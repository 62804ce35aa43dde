/*
 * Keeps the servers by id, with a separate list of ids in display order. fill() replaces both from
 * the account server's message, and lookups go through get(). A reference from get() to a listed
 * server lasts no longer than the next fill().
 */
#include "Classes/ui/login/AllServerInfo.h"

#include <algorithm>

#include "Classes/model/AccountInfo.h"

// Servers with roles come first, by the face id of their first role, highest first; the rest
// follow by id. Faces 20 on server 7 and 35 on server 5, with 3 and 1 empty, give 5, 7, 1, 3.
bool operator<(const ServerInfo& a, const ServerInfo& b) {
    if (a.roles.empty() != b.roles.empty()) return b.roles.empty();
    if (a.roles.empty()) return a.server_id < b.server_id;
    return a.roles.front().face_id > b.roles.front().face_id;
}

AllServerInfo* AllServerInfo::instance() {
    static AllServerInfo all;
    return &all;
}

void AllServerInfo::fill(const client_account::AllGameServerInfo& list) {
    servers.clear();
    for (const auto& info : list.infos()) {
        // An id that comes twice keeps only its later entry, roles included.
        ServerInfo& server = servers[info.serverid()] = {.ip = info.ip(),
                                                         .name = info.name(),
                                                         .port = info.port(),
                                                         .server_id = info.serverid(),
                                                         .online_count = info.onlinecount(),
                                                         .maintain_end_time = info.maintainendtime(),
                                                         .available = info.available()};
        for (const auto& role : info.infos()) server.roles.push_back({role.faceid(), role.id(), role.name()});
    }
    sort_for_display();
}

void AllServerInfo::sort_for_display() {
    display_order.clear();
    for (const auto& [id, server] : servers) display_order.push_back(id);
    // Needed after any change to the roles, as the order is not updated by itself.
    std::ranges::stable_sort(display_order, [this](int a, int b) { return get(a) < get(b); });
}

const ServerInfo& AllServerInfo::get(int server_id) const {
    // Stands in for an unknown id, so callers always get a valid reference. It is static because
    // the reference outlives the call.
    static const ServerInfo unlisted;
    const auto found = servers.find(server_id);
    return found != servers.end() ? found->second : unlisted;
}

const ServerInfo& AllServerInfo::chosen() const {
    return get(AccountInfo::instance()->server_id);
}
