// The game link's reading side, fed the input as the byte stream that a server sends over a real socket.
// Besides the sanitizers, it checks that the connection hands on exactly the frames that a plain reading of
// the stream finds, in order and unscrambled, and that it closes the link where that reading stops.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/endian/conversion.hpp>

#include "Classes/net/ClientNet.h"
#include "Classes/net/ReadConnection.h"
#include "Classes/net/SessionBase.h"
#include "tools/fuzz/Quiet.h"

namespace {

namespace asio = boost::asio;
using Frames = std::vector<std::pair<std::uint16_t, std::string>>;

// A table that refuses some commands before their body is read and fails on others after.
bool is_refused(std::uint16_t command) {
    return command % 7 == 6;
}
bool is_fatal(std::uint16_t command) {
    return command % 11 == 10;
}

struct RecordingSession : SessionBase {
    struct Dispatcher {
        static const Dispatcher* instance() {
            static const Dispatcher table;
            return &table;
        }
        bool validate(std::uint16_t command) const { return !is_refused(command); }
        bool call(RecordingSession&, std::uint16_t command, std::string_view body) const {
            frames.emplace_back(command, body);
            return !is_fatal(command);
        }
    };

    using SessionBase::SessionBase;
    void _log_out() override { ++log_outs; }

    static constexpr std::chrono::seconds update_period{12};
    static inline Frames frames;
    static inline int log_outs = 0;
};

// What the reader must hand on: frames up to the first that is cut short, too long, refused or fatal.
Frames expected_frames(std::string_view stream) {
    Frames frames;
    while (stream.size() >= FrameHeader::size) {
        const auto* header = reinterpret_cast<const unsigned char*>(stream.data());
        const std::uint32_t length = boost::endian::load_little_u32(header);
        const std::uint16_t command = boost::endian::load_little_u16(header + 4);
        stream.remove_prefix(FrameHeader::size);
        if (length > max_body_length || (command != KEEP_ALIVE_CMD && is_refused(command)) ||
            stream.size() < length)
            break;
        std::string body(stream.substr(0, length));
        stream.remove_prefix(length);
        scramble_body(body);
        if (command == KEEP_ALIVE_CMD) continue;
        frames.emplace_back(command, std::move(body));
        if (is_fatal(command)) break;
    }
    return frames;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "frame reader: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silence_the_log();
    static asio::io_context service;
    // The server's end closes first, so each run leaves a pair of ports waiting out the close for a minute;
    // a fresh port now and then keeps tens of thousands of runs a minute from using up the client's ports.
    static std::optional<asio::ip::tcp::acceptor> listening;
    static int runs = 0;
    if (runs++ % 4096 == 0)
        listening.emplace(service, asio::ip::tcp::endpoint{asio::ip::address_v4::loopback(), 0});
    asio::ip::tcp::acceptor& acceptor = *listening;
    const std::string stream(reinterpret_cast<const char*>(data), size);
    RecordingSession::frames.clear();
    RecordingSession::log_outs = 0;

    service.restart();
    const auto connect = [&] {
        return ClientNet<ReadConnection<RecordingSession>>(service).make_connection(
            "127.0.0.1", acceptor.local_endpoint().port());
    };
    auto connection = connect();
    // A busy machine can still run out of ports to this one, which says nothing of the reading: a fresh
    // port, as above, before that counts as a fault.
    constexpr int fresh_ports = 3;
    for (int tries = 0; connection == nullptr && tries < fresh_ports; ++tries) {
        listening.emplace(service, asio::ip::tcp::endpoint{asio::ip::address_v4::loopback(), 0});
        connection = connect();
    }
    check(connection != nullptr, "no connection");
    asio::ip::tcp::socket server(service);
    acceptor.accept(server);
    // The stream, then the end of it; the client may stop reading and close at any point.
    boost::system::error_code ignored;
    asio::async_write(server, asio::buffer(stream), [&](auto error, std::size_t) {
        if (!error) server.shutdown(asio::socket_base::shutdown_send, ignored);
    });
    while (connection->is_open()) service.run_one();
    server.close(ignored);
    service.restart();
    service.poll();

    check(RecordingSession::frames == expected_frames(stream), "frames differ from the stream's");
    check(RecordingSession::log_outs == 1, "the session did not log out once");
    return 0;
}
