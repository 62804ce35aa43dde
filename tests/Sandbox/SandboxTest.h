// A private sandbox on a clock that the test owns, and players signed in to it as the client would.
#pragma once

#include <client_account.pb.h>
#include <client_gate.pb.h>

#include <atomic>

#include "Sandbox/rules/Heroes.h"
#include "tests/Sandbox/Peer.h"
#include "tools/support/BakedAssets.h"

namespace sandbox {

using namespace client_game;
using enum GameCommand;
using testing::ElementsAre;

// The game link of a signed-in role.
struct Client : Peer {
    using Peer::Peer;
    explicit Client(Sandbox& sandbox) : Peer(sandbox, sandbox.ports().game) {}
    RoleInfo at_log_on;
};

class SandboxTest : public testing::Test {
protected:
    // Five hours west of Greenwich, so that a day reckoned in the wrong zone shows.
    static constexpr int utc_offset = -5 * hour;
    static constexpr std::int64_t local_noon = 20'000LL * whole_day + 12 * hour - utc_offset;

    Options options(Options chosen = {}) {
        chosen.assets = std::filesystem::path(baked_asset("data")).parent_path();
        chosen.clock = [this] { return Time{now, utc_offset}; };
        return chosen;
    }

    struct Admission {
        std::string password, code, role_id;
    };
    // Through the channel and the account server.
    Admission admit(const std::string& account);
    // Creates a role named as the account, if it has none.
    std::unique_ptr<Client> sign_in(const std::string& account);
    std::unique_ptr<Client> veteran() { return sign_in(veteran_account); }

    RoleInfo state(const Client& client) { return box->role(client.at_log_on.name()).info(); }
    // Without the pushes that it causes.
    void edit(Client& client, const std::function<void(Role&)>& change);
    int count_of(const Client& client, int item_id);
    int slot_of(const Client& client, int item_id);
    std::string id_of(const std::string& name) { return box->role(name).info().id(); }

    std::atomic<std::int64_t> now = local_noon;
    std::optional<Sandbox> box{options()};
    // While set, admit() and sign_in() go to the process that listens there.
    std::optional<Ports> outside;

private:
    Sandbox* _embedded() { return outside ? nullptr : &*box; }
    Ports _ports() const { return outside ? *outside : box->ports(); }
};

// A string field's value in the text format.
inline std::string id_field(const std::string& id) {
    return "id: '" + id + "' ";
}

}  // namespace sandbox
