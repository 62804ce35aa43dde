/*
 * Runs listeners and their connections on one thread through an asio context, so sessions need no
 * locks among themselves. A listener's wait accepts the clients that are there and gives each a
 * connection with its own session; input goes from the socket to the session, and answers collect
 * in a buffer that is flushed as far as the socket takes them. Pending waits keep connections
 * alive, while the shared state holds weak pointers. Listeners and the tick are set up before the
 * thread starts. Work from other threads is posted to the context, after input that has already
 * arrived.
 */
#include "Sandbox/net/Network.h"

#include <netinet/tcp.h>

#include <utility>  // Boost 1.74's asio relies on it.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>
#include <list>
#include <thread>

namespace sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Sockets are waited on and then drained without blocking, rather than read asynchronously, so that
// Network::call() can drain them too and know that nothing is left in flight.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(tcp::socket socket) : _socket(std::move(socket)) {
        error_code ignored;
        // Without this, reading an idle socket in drain() would stall the one thread that serves
        // everyone.
        _socket.non_blocking(true, ignored);
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    // Separate from the constructor because _await_input() needs shared_from_this(), which works
    // only once a shared_ptr owns the connection.
    void serve(const SessionFactory& open_session) {
        _session = open_session(*this);
        _await_input();
    }

    void write(std::string_view bytes) override {
        // While a wait for room is pending the bytes just queue up, and its handler sends them in
        // order.
        _output += bytes;
        if (!_awaits_room) _flush();
    }

    void close() override {
        // The flag stops further reading. _flush() closes the socket once the output is empty, at
        // once or after a wait for room.
        _is_closing = true;
        if (!_awaits_room) _flush();
    }

    // True if anything was read.
    bool drain() {
        bool has_read = false;
        std::array<char, 16384> buffer;
        while (_socket.is_open() && !_is_closing) {
            // Linux does not keep this option set for good, so it is renewed before every read.
            _acknowledge_now();
            error_code error;
            const std::size_t size = _socket.read_some(asio::buffer(buffer), error);
            if (error == asio::error::would_block) break;
            // The end of the stream or an error counts as read too, which gives serve_arrived()
            // another round.
            has_read = true;
            if (error)
                close();
            else
                _session->receive({buffer.data(), size});
        }
        // The session is destroyed here rather than in _close_socket(), which may run while the
        // session is still writing its answer.
        if (!_socket.is_open()) drop();
        return has_read;
    }

    // Never called from inside a session, which is why it may destroy one.
    void drop() {
        _close_socket();
        _session.reset();
    }

private:
    // A delayed acknowledgement would hold back the peer's next small write.
    void _acknowledge_now() {
        const int on = 1;
        setsockopt(_socket.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }

    void _await_input() {
        // The handler's shared pointer keeps the connection alive. Closing the socket cancels the
        // wait, and the handler still runs: drain() then drops the session, and with no new wait
        // the connection can go.
        _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code) {
            self->drain();
            if (self->_socket.is_open() && !self->_is_closing) self->_await_input();
        });
    }

    void _flush() {
        error_code error;
        while (!_output.empty() && !error) _output.erase(0, _socket.write_some(asio::buffer(_output), error));
        // What the socket did not take stays in the buffer until it has room again.
        if (error == asio::error::would_block)
            _await_room();
        else if (error || _is_closing)
            _close_socket();
    }

    void _await_room() {
        // The flag keeps write() and close() from starting a second wait.
        _awaits_room = true;
        _socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code) {
            self->_awaits_room = false;
            self->_flush();
        });
    }

    void _close_socket() {
        error_code ignored;
        _socket.close(ignored);
        // Unsent output is discarded, so that a late handler finds nothing to write.
        _output.clear();
    }

    tcp::socket _socket;
    std::string _output;
    bool _awaits_room = false;
    bool _is_closing = false;
    std::unique_ptr<Session> _session;
};

struct Listener {
    tcp::acceptor acceptor;
    SessionFactory open_session;
};

}  // namespace

struct Network::State {
    void accept_waiting(Listener& listener) {
        // Connections that have ended leave expired pointers behind, which are swept out before
        // new ones are added.
        std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
        for (;;) {
            error_code error;
            tcp::socket socket = listener.acceptor.accept(error);
            // Once no client is waiting, the non-blocking accept reports an error, which ends the
            // loop.
            if (error) return;
            const auto connection = std::make_shared<Connection>(std::move(socket));
            connections.push_back(connection);
            connection->serve(listener.open_session);
        }
    }

    void await_clients(Listener& listener) {
        // The handler keeps a reference to the listener. This holds because the listeners live in
        // a std::list, whose elements do not move when others are added.
        listener.acceptor.async_wait(tcp::acceptor::wait_read, [this, &listener](error_code) {
            accept_waiting(listener);
            await_clients(listener);
        });
    }

    // The timer is set again after the tick has run, so a slow tick delays the next one instead of
    // overlapping it.
    void tick_forever(std::function<void()> tick) {
        timer.expires_after(std::chrono::seconds(1));
        timer.async_wait([this, tick = std::move(tick)](error_code) {
            tick();
            tick_forever(tick);
        });
    }

    void serve_arrived() {
        for (Listener& listener : listeners) accept_waiting(listener);
        // Rounds repeat until a whole pass over the connections reads nothing, as more input may
        // arrive while others are served.
        for (bool has_read = true; has_read;) {
            has_read = false;
            for (const auto& known : connections)
                if (const auto connection = known.lock()) has_read |= connection->drain();
        }
    }

    // Declared before the timer and the listeners, so it is destroyed after them.
    asio::io_context context;
    asio::steady_timer timer{context};
    std::list<Listener> listeners;
    // A connection is owned by its pending waits.
    std::vector<std::weak_ptr<Connection>> connections;
    std::thread thread;
};

Network::Network() : _state(std::make_unique<State>()) {}

Network::~Network() {
    // The order matters: once the thread has been joined, no handler can run while the sessions
    // are dropped from here. The thread is not joinable if start() was never called.
    _state->context.stop();
    if (_state->thread.joinable()) _state->thread.join();
    drop_connections();
}

std::uint16_t Network::listen(std::uint16_t port, SessionFactory open_session) try {
    tcp::acceptor acceptor(_state->context, {asio::ip::address_v4::loopback(), port});
    acceptor.non_blocking(true);
    Listener& listener =
        _state->listeners.emplace_back(Listener{std::move(acceptor), std::move(open_session)});
    _state->await_clients(listener);
    // Asks the socket, since a requested port of 0 has become a real one by now.
    return listener.acceptor.local_endpoint().port();
} catch (const boost::system::system_error& failure) {
    const std::string name = "port " + std::to_string(port);
    throw std::runtime_error(failure.code() == asio::error::address_in_use
                                 ? name + " is in use; is another sandbox running?"
                                 : "cannot listen on " + name + ": " + failure.code().message());
}

void Network::every_second(std::function<void()> tick) {
    _state->tick_forever(std::move(tick));
}

void Network::start() {
    _state->thread = std::thread([this] { _state->context.run(); });
}

void Network::call(const std::function<void()>& task) {
    // Capturing the task by reference is sound because get() below waits for the job. An exception
    // from the job is rethrown there. Called on the network's own thread, this would wait for
    // itself forever.
    std::packaged_task<void()> job([&] {
        _state->serve_arrived();
        task();
    });
    std::future<void> done = job.get_future();
    asio::post(_state->context, [job = std::move(job)]() mutable { job(); });
    done.get();
}

void Network::drop_connections() {
    for (const auto& known : _state->connections)
        if (const auto connection = known.lock()) connection->drop();
}

}  // namespace sandbox
