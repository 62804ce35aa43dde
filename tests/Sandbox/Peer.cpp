/*
 * Speaks the frame protocol to a server on the loopback address. ask() writes one request and
 * leaves the rest to take(), which cuts the bytes from read() into frames and unscrambles their
 * bodies for Answer to parse. read() drains the socket without blocking, so the server must have
 * spoken before that: settle() sees to it for a sandbox in the same process, poll() for another
 * process.
 */
#include "tests/Sandbox/Peer.h"

#include <arpa/inet.h>
#include <google/protobuf/text_format.h>
#include <poll.h>
#include <unistd.h>

#include "Shared/Frame.h"
#include "Shared/Scrambler.h"

namespace sandbox {

std::vector<GameCommand> Answer::all_commands() const {
    std::vector<GameCommand> commands;
    for (const Frame& frame : frames) commands.push_back(GameCommand{frame.command});
    return commands;
}

std::vector<GameCommand> Answer::commands() const {
    auto commands = all_commands();
    std::erase(commands, GameCommand::quest_change);
    return commands;
}

std::optional<common::Fail::Reason> Answer::refusal() const {
    if (all_commands() != std::vector{GameCommand::fail}) return std::nullopt;
    return one<common::Fail>(GameCommand::fail).reason();
}

Peer::Peer(Sandbox* sandbox, std::uint16_t port)
    : _sandbox(sandbox), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Peer::~Peer() {
    close(_socket);
}

void Peer::write(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a closed link into a failed check instead of a SIGPIPE that
    // ends the tests.
    EXPECT_EQ(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string Peer::read() {
    constexpr int patience_ms = 30'000;
    pollfd arrival{.fd = _socket, .events = POLLIN};
    if (_sandbox)
        _sandbox->settle();
    else
        EXPECT_EQ(poll(&arrival, 1, patience_ms), 1);
    std::string bytes;
    std::array<char, 16384> buffer;
    ssize_t size = 0;
    while ((size = recv(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
        bytes.append(buffer.data(), size);
    // recv gives 0 when the server has closed the link. EAGAIN only means that nothing more has
    // arrived, so the link is still open.
    _is_closed = size == 0 || errno != EAGAIN;
    return bytes;
}

Answer Peer::take() {
    const std::string bytes = read();
    Answer answer;
    for (std::string_view rest = bytes; rest.size() >= FrameHeader::size;) {
        const auto header = FrameHeader::decode(std::span(rest).first<FrameHeader::size>());
        std::string body(rest.substr(FrameHeader::size, header.body_length));
        EXPECT_EQ(body.size(), header.body_length) << "a settled sandbox has sent whole frames";
        rest.remove_prefix(FrameHeader::size + body.size());
        scramble_body(body);
        answer.frames.push_back({header.command, std::move(body)});
    }
    return answer;
}

bool Peer::is_closed() {
    // Only a read shows that the link is closed. Bytes still waiting are dropped, so call take()
    // first if they matter.
    read();
    return _is_closed;
}

Answer Peer::ask(CommandNumber command, std::string_view body) {
    // Pushes left unread from before the request end up in this answer too.
    write(encode_frame(command, body));
    Answer answer = take();
    for (const auto& failure : answer.all<common::Fail>(GameCommand::fail))
        EXPECT_EQ(failure.opcode(), command.value());
    return answer;
}

void Peer::_parse_text(const std::string& text, google::protobuf::Message& message) {
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
}

}  // namespace sandbox
