// The client's links to its three servers. There is no network thread: connecting and sending block, and what
// has arrived is handled inside update(), which the scenes that talk to a server call once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Classes/net/Package.h"

namespace boost::asio {
class io_context;
}
class Connection;

class NetEngine {
public:
    static NetEngine* instance();

    // Each keeps a link that is open already; the game link only if it goes to the same server.
    bool connect_account_py_server();
    bool connect_account_server();
    bool connect_game_server(const std::string& host, std::uint32_t port);

    void disconnect_acc_py() { _account_py.stop(); }
    void disconnect_acc() { _account.stop(); }
    void disconnect_gs() { _game.stop(); }

    bool account_py_server_connected() const { return _account_py.is_open(); }
    bool account_server_connected() const { return _account.is_open(); }
    bool game_server_connected() const { return _game.is_open(); }

    // A package for a link that is not open is dropped. Screens use Classes/net/Send.h.
    void send_to_acc_py(const PackagePtr& package) { _account_py.write(package); }
    void send_to_acc(const PackagePtr& package) { _account.write(package); }
    void send(const PackagePtr& package) { _game.write(package); }

    // Runs the handlers of every frame that has arrived and the timers that are due, without waiting.
    void update();

private:
    // A server's address and the last connection to it, which may have stopped since.
    struct Link {
        bool is_open() const;
        void write(const PackagePtr& package) const;
        void poll_session_timer() const;
        void stop() const;

        std::string host;
        std::uint32_t port = 0;
        std::shared_ptr<Connection> connection;
    };

    NetEngine();
    ~NetEngine();

    template <class Session>
    bool _connect(Link& link, const std::string& host, std::uint32_t port);

    std::unique_ptr<boost::asio::io_context> _service;
    Link _account_py;
    Link _account;
    Link _game;
};
