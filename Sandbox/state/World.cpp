/*
 * Holds the sandbox's state in collections and changes it in transactions. `transact` runs a
 * change on the collections, writes the result to the database in one go, and then keeps or undoes
 * it in memory. Frames queued by `send` meanwhile wait in `_outbox` and reach the links only after
 * the commit.
 */
#include "Sandbox/state/World.h"

#include <iomanip>
#include <sstream>

#include "Sandbox/Text.h"
#include "Sandbox/net/FrameSession.h"
#include "Shared/Frame.h"

namespace sandbox {
namespace {

constexpr const char* realm_key = "realm";
constexpr int id_digits = 24;

}  // namespace

World::World(Database& database, const Tables& tables, std::function<Time()> clock, std::uint32_t seed)
    : tables(tables),
      random(seed),
      accounts(database, "account"),
      roles(database, "role"),
      guilds(database, "guild"),
      replays(database, "replay"),
      _database(database),
      _realms(database, "realm"),
      _clock(std::move(clock)) {}

// `transact` saves, undoes and keeps through this list, so a collection left out of it would miss
// all three.
void World::_for_each_collection(const auto& action) {
    action(accounts);
    action(roles);
    action(guilds);
    action(replays);
    action(_realms);
}

void World::transact(const std::function<void()>& change) {
    read_clock();
    // Restored on failure, so that a failed change uses up no random numbers.
    const Random random_before = random;
    try {
        change();
        _database.atomically(
            [this] { _for_each_collection([](auto& records) { records.write_changes(); }); });
    } catch (...) {
        _for_each_collection([](auto& records) { records.undo_changes(); });
        random = random_before;
        _outbox.clear();
        throw;
    }
    // Reached only once the commit has succeeded; until then the changes must stay undoable.
    _for_each_collection([](auto& records) { records.keep_changes(); });

    // One write for each role, so that a reply and its pushes arrive together.
    std::map<std::string, std::string> bytes_by_role;
    // The exchange empties the outbox before any link is written to. Appending keeps each role's
    // frames in the order they were queued.
    for (const auto& [role_id, frame] : std::exchange(_outbox, {})) bytes_by_role[role_id] += frame;
    for (const auto& [role_id, bytes] : bytes_by_role)
        if (const auto found = online.find(role_id); found != online.end()) found->second->write(bytes);
}

const saved::Realm& World::realm() const {
    // Before the first edit there is no record, and readers see the default one.
    const saved::Realm* realm = _realms.find(realm_key);
    return realm ? *realm : saved::Realm::default_instance();
}

saved::Realm& World::edit_realm() {
    return _realms.edit(realm_key);
}

std::string World::new_id() {
    // The counter is raised before use: from 0 the first id ends in 1, and a counter of 255 gives
    // 22 zeros and "ff".
    saved::Realm& realm = edit_realm();
    realm.set_last_id(realm.last_id() + 1);
    return (std::ostringstream() << std::hex << std::setfill('0') << std::setw(id_digits) << realm.last_id())
        .str();
}

const saved::Role* World::role_named(const std::string& name) const {
    const std::string wanted = lower_case(name);
    for (const auto& [id, role] : roles.all())
        if (lower_case(role.info().name()) == wanted) return &role;
    return nullptr;
}

void World::send(const std::string& role_id, GameCommand command, const google::protobuf::Message& message) {
    // Tested when queueing, so a role must be in `online` before this is called.
    if (online.contains(role_id)) _outbox.emplace_back(role_id, frame_of(command, message));
}

void World::send(const std::string& role_id, GameCommand command) {
    _outbox.emplace_back(role_id, encode_frame(command));
}

}  // namespace sandbox
