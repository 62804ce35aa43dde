// A session that speaks in frames: what the channel, account and game links have in common.
#pragma once

#include <google/protobuf/message.h>

#include "Sandbox/net/Link.h"
#include "Shared/Commands.h"

namespace sandbox {

std::string frame_of(CommandNumber command, const google::protobuf::Message& message);

struct BadFrame {};

// Throws BadFrame, which closes the link.
template <class Message>
Message parsed(std::string_view body) {
    Message message;
    // The strict parser would also write to the log.
    if (!message.ParsePartialFromArray(body.data(), static_cast<int>(body.size())) ||
        !message.IsInitialized())
        throw BadFrame{};
    return message;
}

class FrameSession : public Session {
public:
    explicit FrameSession(Link& link) : _link(link) {}

    void receive(std::string_view bytes) final;

protected:
    // A Refusal thrown from here is answered with common::Fail.
    virtual void handle(std::uint16_t command, std::string_view body) = 0;

    Link& link() { return _link; }

private:
    void _serve(std::uint16_t command, std::string body);

    Link& _link;
    std::string _input;
};

}  // namespace sandbox
