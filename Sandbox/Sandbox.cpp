/*
 * Builds and runs the servers as one bundle, which start() makes and stop() throws away, while the
 * options, tables and database stay with the Sandbox. Members that touch the world pass a lambda
 * to the network's call(), so that the work runs on the sandbox's thread and not beside a request.
 * Changes to roles also go through insist(), which makes them one transaction and turns a refusal
 * into a std::runtime_error.
 */
#include "Sandbox/Sandbox.h"

#include <iostream>

#include "Sandbox/net/Network.h"
#include "Sandbox/rules/Roles.h"
#include "Sandbox/seed/Seed.h"
#include "Sandbox/services/GameServer.h"
#include "Sandbox/services/UpdateLocation.h"

namespace sandbox {
namespace {

// Throws std::runtime_error and not a Refusal, so insist() lets the message through unchanged.
const saved::Role& role_named(const World& world, const std::string& name) {
    const saved::Role* role = world.role_named(name);
    if (!role) throw std::runtime_error("the sandbox has no role named " + name);
    return *role;
}

// For changes that no client asked for, whose refusal is the caller's error.
void insist(World& world, const std::string& what, const std::function<void()>& change) try {
    world.transact(change);
} catch (const Refusal& refusal) {
    throw std::runtime_error("cannot " + what + ": " + Fail::Reason_Name(refusal.reason));
}

}  // namespace

// The members are built in the order of their declaration: accounts needs the world, and game
// needs both.
struct Sandbox::Servers {
    Servers(const Options& options, Database& database, const Tables& tables)
        : world(database, tables, options.clock ? options.clock : Time::system, options.seed),
          game(world, accounts, options.test_commands, options.intercept, options.watch),
          updates(options.assets / "version_info.ini", options.updates) {}

    // The game must listen first: the account handler copies `ports` when it is made, and has to
    // find there the port that clients are sent on to.
    Ports listen(Ports ports) {
        ports.game = network.listen(ports.game, [this](Link& link) { return game.open_session(link); });
        ports.account = network.listen(ports.account, [this, ports](Link& link) {
            return accounts.open_account_session(link, ports.game);
        });
        ports.channel =
            network.listen(ports.channel, [this](Link& link) { return accounts.open_channel_session(link); });
        ports.update =
            network.listen(ports.update, [this](Link& link) { return updates.open_session(link); });
        return ports;
    }

    // An exception ends here as a line of output, so that a failed tick does not reach the timer
    // that called it.
    void tick() try { game.follow_clock(); } catch (const std::exception& error) {
        std::cerr << "ninefold-sandbox: " << error.what() << '\n';
    }

    World world;
    Accounts accounts{world};
    GameServer game;
    UpdateLocation updates;
    Network network;  // Last, so that its thread and its sessions end first.
};

// The tables are read by way of _options, since the parameter has been moved from by then.
Sandbox::Sandbox(Options options)
    : _options(std::move(options)), _tables(std::make_unique<Tables>(_options.assets / "data/MetaData")) {
    start();
}

// Defined here because the header only declares Servers and Database, and unique_ptr needs the
// whole type to delete them.
Sandbox::~Sandbox() = default;

std::string Sandbox::update_url() const {
    return "http://127.0.0.1:" + std::to_string(ports().update) + "/";
}

void Sandbox::settle() {
    if (_servers) _servers->network.call([this] { _servers->game.follow_clock(); });
}

void Sandbox::drop_connections() {
    Network& network = _running().network;
    network.call([&] { network.drop_connections(); });
}

// The ports and the database object stay, so even a state held in memory outlives a stop.
void Sandbox::stop() {
    _servers.reset();
}

void Sandbox::start() {
    if (_servers) return;
    if (!_database) _database = std::make_unique<Database>(_options.database);
    // Held in a local until all has succeeded: if a step throws, _servers stays null and the
    // sandbox still counts as stopped.
    auto servers = std::make_unique<Servers>(_options, *_database, *_tables);
    // Written back so that a port given as 0 becomes the one taken, and the next start() asks for
    // that one again.
    _options.ports = servers->listen(_options.ports);
    World& world = servers->world;
    // The network's thread is not started yet, so the world can be used directly. A database that
    // already has roles is left as it is.
    if (world.roles.all().empty())
        insist(world, "seed the world from these tables", [&] { seed_world(world); });
    // The bare pointer stays good when `servers` is moved below, as the object itself does not
    // move.
    if (!_options.clock) servers->network.every_second([running = servers.get()] { running->tick(); });
    servers->network.start();
    _servers = std::move(servers);
}

void Sandbox::edit_role(const std::string& name, const std::function<void(Role&)>& change) {
    World& world = _running().world;
    _servers->network.call([&] {
        insist(world, "edit " + name, [&] {
            Role role(world, role_named(world, name).info().id());
            change(role);
            report_to_others(world);
        });
    });
}

saved::Role Sandbox::role(const std::string& name) {
    saved::Role copy;
    // The lambda fills a local of this function, so this relies on call() returning only after it
    // has run.
    _running().network.call([&] { copy = role_named(_servers->world, name); });
    return copy;
}

client_game::RoleInfo Sandbox::role_info(const std::string& name) {
    client_game::RoleInfo info;
    // The change only reads, but it still runs as a transaction with its report to others.
    edit_role(name, [&](const Role& role) { info = presented(role); });
    return info;
}

void Sandbox::push(const std::string& name, std::string_view frames) {
    World& world = _running().world;
    _servers->network.call([&] {
        const auto link = world.online.find(role_named(world, name).info().id());
        if (link == world.online.end()) throw std::runtime_error(name + " is not online");
        link->second->write(frames);
    });
}

Sandbox::Servers& Sandbox::_running() {
    if (!_servers) throw std::runtime_error("the sandbox is stopped");
    return *_servers;
}

}  // namespace sandbox
