// Files that hold one protocol message each, as the tables and the opening battle do.
#pragma once

#include <string_view>

namespace google::protobuf {
class MessageLite;
}

// Fills `message` from the first copy of `name` along the search paths that parses whole. A copy that is
// damaged, or that lacks a required field since it was cut between two fields, gives way to the next one with
// a warning. The last copy gives what could be read of it, and is reported only if it is damaged or missing.
void read_message_file(std::string_view name, google::protobuf::MessageLite& message);
