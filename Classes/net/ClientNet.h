// Makes connections of one type on a socket service.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "Classes/net/Connection.h"

template <class ConnectionType>
class ClientNet {
public:
    explicit ClientNet(boost::asio::io_context& service) : _service(service) {}

    // A connection that is reading, or none. The host is a numeric address; no name is resolved.
    std::shared_ptr<ConnectionType> make_connection(const std::string& host, std::uint32_t port) const {
        Connection::ErrorCode bad_host;
        const auto address = boost::asio::ip::make_address(host, bad_host);
        auto connection = std::make_shared<ConnectionType>(_service);
        if (bad_host || !connection->connect({address, static_cast<std::uint16_t>(port)})) {
            std::cerr << "fail connect to: " << host << ':' << port << '\n';
            return nullptr;
        }
        connection->init_session();
        connection->start_read();
        return connection;
    }

private:
    boost::asio::io_context& _service;
};
