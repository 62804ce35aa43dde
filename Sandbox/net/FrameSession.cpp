#include "Sandbox/net/FrameSession.h"

#include <google/protobuf/unknown_field_set.h>

#include <iostream>

#include "Sandbox/Refusal.h"
#include "Shared/Frame.h"
#include "Shared/Scrambler.h"

namespace sandbox {

std::string frame_of(CommandNumber command, const google::protobuf::Message& message) {
    std::string body = message.SerializeAsString();
    if (body.empty()) {
        // The client ignores an empty body, yet an empty list is an answer. Give it a field to skip.
        constexpr int unused_field = 15;
        google::protobuf::UnknownFieldSet padding;
        padding.AddVarint(unused_field, 0);
        padding.SerializeToString(&body);
    }
    return encode_frame(command, body);
}

void FrameSession::receive(std::string_view bytes) try {
    _input += bytes;
    std::string_view rest = _input;
    while (rest.size() >= FrameHeader::size) {
        const auto header = FrameHeader::decode(std::span(rest).first<FrameHeader::size>());
        if (header.body_length > max_body_length) throw BadFrame{};
        if (rest.size() < FrameHeader::size + header.body_length) break;
        _serve(header.command, std::string(rest.substr(FrameHeader::size, header.body_length)));
        rest.remove_prefix(FrameHeader::size + header.body_length);
    }
    _input.erase(0, _input.size() - rest.size());
} catch (const BadFrame&) {
    _link.close();
}

void FrameSession::_serve(std::uint16_t command, std::string body) {
    if (command == KEEP_ALIVE_CMD) return;
    const auto fail = [&](Reason reason) {
        common::Fail failure;
        failure.set_opcode(command);
        failure.set_reason(reason);
        _link.write(frame_of(GameCommand::fail, failure));  // The number is the same on every link.
    };
    scramble_body(body);
    try {
        handle(command, body);
    } catch (const Refusal& refusal) {
        fail(refusal.reason);
    } catch (const std::exception& error) {
        // The sandbox's own fault, such as a full disk. A refusal without a reason would show the player
        // nothing, and leave them waiting for an answer.
        std::cerr << "ninefold-sandbox: command " << command << " failed: " << error.what() << '\n';
        fail(Fail::game_server_not_online);
    }
}

}  // namespace sandbox
