/*
 * Writes log lines to a stream, with local time and level in front, through a sink that lives as
 * long as the returned handle. Control characters from the message become blanks before the line
 * is put together, so the one line break is the sink's own.
 */
#include "Platform/TerminalLog.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "Engine/io/Clock.h"
#include "Engine/io/Log.h"

namespace platform {
namespace {

using engine::log::Level;

const char* name_of(Level level) {
    switch (level) {
        case Level::debug: return "debug";
        case Level::info: return "info";
        case Level::warning: return "warning";
        case Level::error: break;
    }
    return "error";
}

// Lines quote what servers and archives say, and that must not steer the terminal or forge a line.
std::string printable(std::string_view line) {
    std::string text(line);
    // The byte is taken as unsigned because a signed one above 0x7f would be negative, hence below
    // ' ', and UTF-8 letters would turn into blanks.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; }, ' ');
    return text;
}

}  // namespace

engine::Subscription open_terminal_log(bool verbose) {
    return open_terminal_log(verbose, std::cerr);
}

engine::Subscription open_terminal_log(bool verbose, std::ostream& terminal) {
    // The stream is captured by reference and must outlive the handle.
    return engine::log::add_sink(verbose ? Level::debug : Level::warning, [&](Level level,
                                                                              std::string_view line) {
        const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::wall_now());
        std::tm local{};
        localtime_r(&now, &local);
        terminal << engine::concat(std::put_time(&local, "%T "), name_of(level), ": ", printable(line), '\n');
    });
}

}  // namespace platform
