// Data files of which the writable folder may hold a damaged copy. Such a copy gives way to the next one
// along the search paths, with a warning that names both.
#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

// Fills `message` from the first copy of `name` that parses whole. A copy that lacks a required field was cut
// between two fields. The last copy gives what could be read of it, and is reported if it is damaged or
// missing.
void read_message_file(std::string_view name, google::protobuf::MessageLite& message);

// The first copy of `name` that is text: UTF-8 without a NUL byte, which a crash leaves in a file it zeroes.
// Empty, and reported, if no copy is.
std::string read_text_file(std::string_view name);
