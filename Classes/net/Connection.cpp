#include "Classes/net/Connection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace asio = boost::asio;

bool ConnectionBase::connect(const Endpoint& endpoint) {
    ErrorCode error;
    if (_socket.connect(endpoint, error)) return false;
    // Requests are small and often come in pairs; the second must not wait for the first to be acknowledged.
    _socket.set_option(asio::ip::tcp::no_delay(true), error);
    return true;
}

void ConnectionBase::async_write(PackagePtr package, WriteCompletion completion) {
    const auto frame = std::make_shared<std::string>(package ? package->frame() : std::string());
    asio::async_write(
        _socket, asio::buffer(*frame),
        [self = shared_from_this(), frame, package = std::move(package), completion = std::move(completion)](
            ErrorCode error, std::size_t) { completion(error, package); });
}

void ConnectionBase::async_write(PackagePtr package) {
    async_write(std::move(package), [this](ErrorCode error, const PackagePtr&) { handle_write(error); });
}

Connection::ErrorCode ConnectionBase::write(const PackagePtr& package) {
    if (!package) return {};
    const std::string frame = package->frame();
    ErrorCode error;
    asio::write(_socket, asio::buffer(frame), error);
    handle_write(error);
    return error;
}

void ConnectionBase::handle_write(ErrorCode error) {
    if (error) stop();
}

void ConnectionBase::execute(std::function<void()> task) {
    asio::post(_socket.get_executor(), std::move(task));
}

void ConnectionBase::stop() {
    if (!is_open()) return;
    // Closed before the session hears of it, so that whatever it then sends cannot stop the link a second
    // time.
    ErrorCode ignored;
    _socket.shutdown(asio::socket_base::shutdown_both, ignored);
    _socket.close(ignored);
    stop_action();
}

void ConnectionBase::read_exactly(std::span<char> buffer, std::function<void()> next) {
    asio::async_read(_socket, asio::buffer(buffer.data(), buffer.size()),
                     [self = shared_from_this(), next = std::move(next)](ErrorCode error, std::size_t) {
                         // Any other error only ends the reading; the next write finds it and stops the link.
                         if (error == asio::error::eof || error == asio::error::connection_reset)
                             self->stop();
                         // A read may have succeeded just before the connection was stopped.
                         if (!error && self->is_open()) next();
                     });
}
