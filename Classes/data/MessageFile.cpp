/*
 * Judges each copy in a callback that returns its fault as text, empty for a sound one; the last
 * verdict then decides whether an error is logged.
 */
#include "Classes/data/MessageFile.h"

#include <google/protobuf/message_lite.h>

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"

void read_message_file(std::string_view name, google::protobuf::MessageLite& message) {
    // What the game writes is whole, and a copy cut between two fields still parses.
    static constexpr std::string_view incomplete = "incomplete";
    const auto fault =
        engine::Files::instance().parse_first_sound(name, [&message](const std::string& bytes) {
            message.Clear();
            // Partial parsing tolerates absent required fields, which leaves IsInitialized to tell
            // an incomplete copy from a damaged one.
            if (!message.ParsePartialFromString(bytes)) return std::string("damaged");
            return std::string(message.IsInitialized() ? "" : incomplete);
        });
    if (!fault)
        engine::log::error(name, ": cannot be read");
    else if (!fault->empty() && *fault != incomplete)
        engine::log::error(name, ": ", *fault);
}
