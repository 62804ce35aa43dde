// Everything that the sandbox knows, and the transactions in which it changes.
#pragma once

#include <saved.pb.h>

#include <functional>

#include "Sandbox/Random.h"
#include "Sandbox/Tables.h"
#include "Sandbox/Time.h"
#include "Sandbox/net/Link.h"
#include "Sandbox/state/Collection.h"
#include "Shared/Commands.h"

namespace sandbox {

class World {
public:
    World(Database& database, const Tables& tables, std::function<Time()> clock, std::uint32_t seed);

    // Runs `change`, saves what it did, and only then sends what it had to say. If it throws, nothing has
    // changed and nothing is sent.
    void transact(const std::function<void()>& change);

    // The same throughout a transaction.
    const Time& now() const { return _now; }
    void read_clock() { _now = _clock(); }

    const saved::Realm& realm() const;
    saved::Realm& edit_realm();
    // 24 hexadecimal digits that nothing else has had, and never one of the reserved ids.
    std::string new_id();

    // Whatever the case of its letters.
    const saved::Role* role_named(const std::string& name) const;

    // Queues a frame for the end of the transaction. A role that is offline by then gets nothing.
    void send(const std::string& role_id, GameCommand command, const google::protobuf::Message& message);
    void send(const std::string& role_id, GameCommand command);

    const Tables& tables;
    Random random;
    Collection<saved::Account> accounts;
    Collection<saved::Role> roles;
    Collection<client_game::Guild> guilds;
    Collection<saved::Replay> replays;
    // The links of the roles that are logged on, by role id.
    std::map<std::string, Link*> online;

private:
    void _for_each_collection(const auto& action);

    Database& _database;
    Collection<saved::Realm> _realms;
    std::function<Time()> _clock;
    Time _now;
    std::vector<std::pair<std::string, std::string>> _outbox;  // role id and frame
};

}  // namespace sandbox
