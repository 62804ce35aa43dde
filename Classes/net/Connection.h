// A TCP link to one server. This header brings in asio, so only net/ includes it.
#pragma once

#include <functional>
#include <memory>
#include <utility>  // asio of Boost 1.74 needs it first

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "Classes/net/Package.h"

class Connection {
public:
    using Endpoint = boost::asio::ip::tcp::endpoint;
    using ErrorCode = boost::system::error_code;
    using WriteCompletion = std::function<void(ErrorCode, PackagePtr)>;

    virtual ~Connection() = default;

    // Blocks until the server answers or the system gives up.
    virtual bool connect(const Endpoint& endpoint) = 0;

    // These complete inside NetEngine::update; start no other write until then. The second form stops the
    // connection on an error.
    virtual void async_write(PackagePtr package, WriteCompletion completion) = 0;
    virtual void async_write(PackagePtr package) = 0;

    // Blocks until the frame is written, and stops the connection on an error. No package is no error.
    virtual ErrorCode write(const PackagePtr& package) = 0;

    // Runs the task inside the next NetEngine::update.
    virtual void execute(std::function<void()> task) = 0;

    // Updates the session now, and from then on whenever poll_session_timer finds its period over.
    virtual void start_session_update() = 0;
    virtual void poll_session_timer() = 0;

    // Final: a connection is never opened again.
    virtual void stop() = 0;
    virtual bool is_open() const = 0;
};

// The socket and the writing side. Pending handlers keep the object alive.
class ConnectionBase : public Connection, public std::enable_shared_from_this<ConnectionBase> {
public:
    explicit ConnectionBase(boost::asio::io_context& service) : _socket(service) {}

    bool connect(const Endpoint& endpoint) override;
    void async_write(PackagePtr package, WriteCompletion completion) override;
    void async_write(PackagePtr package) override;
    ErrorCode write(const PackagePtr& package) override;
    void execute(std::function<void()> task) override;
    void stop() override;
    bool is_open() const override { return _socket.is_open(); }

    virtual void start_read() = 0;
    virtual void init_session() = 0;

protected:
    // Runs once, when the connection stops.
    virtual void stop_action() = 0;

    // Fills the buffer, which must outlive the read, and then calls `next` unless the link has ended.
    void read_exactly(std::span<char> buffer, std::function<void()> next);

private:
    void handle_write(ErrorCode error);

    boost::asio::ip::tcp::socket _socket;
};
