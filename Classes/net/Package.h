// One outgoing frame, and the factory and parser that stand between frames and messages.
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <string_view>

#include "Shared/Frame.h"

using Message = google::protobuf::Message;

class Package {
public:
    explicit Package(CommandNumber command) : _command(command) {}
    Package(CommandNumber command, const Message& message)
        : _command(command), _body(message.SerializeAsString()) {}

    bool has_body() const { return !_body.empty(); }

    // The header and the scrambled body.
    std::string frame() const { return encode_frame(_command, _body); }

private:
    CommandNumber _command;
    std::string _body;
};

using PackagePtr = std::shared_ptr<const Package>;

class PackageGen {
public:
    static PackagePtr create(CommandNumber command);

    // Empty when the message serializes to nothing; sending that writes nothing.
    static PackagePtr create(CommandNumber command, const Message& message);

    // False for an empty body and for one that is not a complete message.
    static bool parse(Message& message, std::string_view body);
};
