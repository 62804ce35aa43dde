/*
 * Opens a terminal log on a string stream, logs one debug and one error line, and compares the
 * text that arrives.
 */
#include "Platform/TerminalLog.h"

#include <gmock/gmock.h>

#include "Engine/io/Log.h"

namespace {

std::string printed(bool verbose) {
    std::ostringstream terminal;
    const auto log = platform::open_terminal_log(verbose, terminal);
    engine::log::debug("detail");
    // The newline and the escape byte each come out as one space, hence two spaces before [2J.
    engine::log::error("bad\n\x1b[2Jname");
    return terminal.str();
}

TEST(TerminalLog, IsQuietUnlessVerboseAndPrintsNoControlCharacters) {
    EXPECT_THAT(printed(false), testing::MatchesRegex("[0-9:]{8} error: bad  \\[2Jname\n"));
    EXPECT_THAT(printed(true), testing::HasSubstr(" debug: detail\n"));
}

}  // namespace
