// A server on a free loopback port that says exactly what a test tells it to. It has no thread of its own:
// while it waits, it polls the client's network.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "Classes/net/NetEngine.h"
#include "Shared/Scrambler.h"

// Polls the client's network until `done` holds. Only a failing test meets the deadline, which is in real
// time.
inline void pump_until(const std::function<bool()>& done, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        NetEngine::instance()->update();
        std::this_thread::yield();
    }
}

// A frame that the client sent, its body unscrambled.
struct Request {
    template <class MessageType>
    MessageType as() const {
        MessageType message;
        if (!PackageGen::parse(message, body)) throw std::runtime_error("no " + message.GetTypeName());
        return message;
    }

    CommandNumber command;
    std::string body;
};

inline void PrintTo(CommandNumber command, std::ostream* out) {
    *out << "command " << command.value();
}

class ScriptedServer {
public:
    ScriptedServer() : _listener(_checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        _checked(bind(_listener, reinterpret_cast<sockaddr*>(&address), size));
        _checked(listen(_listener, SOMAXCONN));
        _checked(getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size));
        _port = ntohs(address.sin_port);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer() {
        ::close(_peer);
        ::close(_listener);
    }

    static constexpr const char* host = "127.0.0.1";
    std::uint16_t port() const { return _port; }

    // How often the client has connected. The server talks to the latest connection.
    int connection_count() {
        _accept();
        return _connection_count;
    }

    void write(std::string_view bytes) {
        _await_peer();
        pump_until(
            [&] {
                const ssize_t sent = ::send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
                return bytes.empty();
            },
            "the client to read");
    }

    // The next frame from the client, keep-alives included.
    Request next_request() {
        const std::string header_bytes = _read(FrameHeader::size);
        const FrameHeader header = FrameHeader::decode(std::span(header_bytes).first<FrameHeader::size>());
        std::string body = _read(header.body_length);
        scramble_body(body);
        return {header.command, std::move(body)};
    }

    // Ends the connection in good order.
    void close() {
        _await_peer();
        _checked(shutdown(_peer, SHUT_WR));
    }

    // Ends the connection as a crash would.
    void reset() {
        _await_peer();
        const linger at_once{.l_onoff = 1, .l_linger = 0};
        _checked(setsockopt(_peer, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once));
        ::close(std::exchange(_peer, -1));
    }

    // From now on a connect to this port is refused.
    void stop_listening() { _checked(shutdown(_listener, SHUT_RDWR)); }

private:
    static int _checked(int result) {
        if (result < 0) throw std::system_error(errno, std::generic_category(), "scripted server");
        return result;
    }

    void _accept() {
        for (int peer; (peer = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
            ::close(std::exchange(_peer, peer));
            ++_connection_count;
            // So that bytes written one by one also travel one by one.
            const int on = 1;
            _checked(setsockopt(_peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
        }
    }

    void _await_peer() {
        pump_until([this] { return _accept(), _peer >= 0; }, "the client to connect");
    }

    std::string _read(std::size_t size) {
        _await_peer();
        std::string bytes(size, '\0');
        std::size_t have = 0;
        pump_until(
            [&] {
                if (have == size) return true;
                const ssize_t got = recv(_peer, bytes.data() + have, size - have, 0);
                if (got == 0) throw std::runtime_error("the client closed the connection");
                if (got > 0) have += static_cast<std::size_t>(got);
                return have == size;
            },
            "a request");
        return bytes;
    }

    int _listener;
    int _peer = -1;
    std::uint16_t _port = 0;
    int _connection_count = 0;
};
