// A bare client of one of the sandbox's links, over a real socket.
#pragma once

#include <common.pb.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "Sandbox/Sandbox.h"
#include "Shared/Commands.h"

namespace sandbox {

// All the frames that one request brought, in order.
struct Answer {
    struct Frame {
        std::uint16_t command;
        std::string body;
    };

    // Without the quest pushes, which may come with anything.
    std::vector<GameCommand> commands() const;
    std::vector<GameCommand> all_commands() const;
    // The reason, if the answer is a Fail and nothing else.
    std::optional<common::Fail::Reason> refusal() const;

    template <class Message>
    std::vector<Message> all(CommandNumber command) const {
        std::vector<Message> messages;
        for (const Frame& frame : frames) {
            if (frame.command != command.value()) continue;
            EXPECT_FALSE(frame.body.empty()) << "the client ignores an empty body";
            EXPECT_TRUE(messages.emplace_back().ParseFromString(frame.body));
        }
        return messages;
    }

    template <class Message>
    Message one(CommandNumber command) const {
        const auto messages = all<Message>(command);
        if (messages.size() != 1)
            throw std::runtime_error("no single answer " + std::to_string(command.value()));
        return messages.front();
    }

    std::vector<Frame> frames;
};

class Peer {
public:
    Peer(Sandbox& sandbox, std::uint16_t port) : Peer(&sandbox, port) {}
    // Without a sandbox the server is another process, and every read waits until it has said something.
    Peer(Sandbox* sandbox, std::uint16_t port);
    Peer(const Peer&) = delete;
    ~Peer();

    void write(std::string_view bytes);
    // Everything that the sandbox has to say so far.
    std::string read();
    Answer take();
    bool is_closed();

    Answer ask(CommandNumber command, std::string_view body = {});
    // The request is given in the protobuf text format.
    template <class Message>
    Answer ask(CommandNumber command, const auto&... text) {
        Message request;
        std::ostringstream joined;
        (joined << ... << text);
        _parse_text(joined.str(), request);
        return ask(command, request.SerializeAsString());
    }

private:
    static void _parse_text(const std::string& text, google::protobuf::Message& message);

    Sandbox* _sandbox;
    int _socket;
    bool _is_closed = false;
};

}  // namespace sandbox
