#include "Classes/data/DataFiles.h"

#include <google/protobuf/message_lite.h>

#include "Engine/io/Files.h"
#include "Engine/io/Log.h"
#include "Engine/text/Utf8.h"

namespace {

// Reports what the last copy tried is no use for, unless it is `acceptable`.
void report(std::string_view name, const std::optional<std::string>& fault,
            std::string_view acceptable = {}) {
    if (!fault)
        engine::log::error(name, ": cannot be read");
    else if (!fault->empty() && *fault != acceptable)
        engine::log::error(name, ": ", *fault);
}

}  // namespace

void read_message_file(std::string_view name, google::protobuf::MessageLite& message) {
    // What the game writes is whole, and a copy cut between two fields still parses.
    static constexpr std::string_view incomplete = "incomplete";
    const auto fault =
        engine::Files::instance().parse_first_sound(name, [&message](const std::string& bytes) {
            message.Clear();
            if (!message.ParsePartialFromString(bytes)) return std::string("damaged");
            return std::string(message.IsInitialized() ? "" : incomplete);
        });
    report(name, fault, incomplete);
}

std::string read_text_file(std::string_view name) {
    std::string text;
    const auto fault = engine::Files::instance().parse_first_sound(name, [&text](const std::string& content) {
        if (!engine::utf8::is_valid(content) || content.find('\0') != std::string::npos)
            return std::string("no text");
        text = content;
        return std::string();
    });
    report(name, fault);
    return text;
}
