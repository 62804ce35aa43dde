// Where the log goes on the desktop: the standard error stream.
#pragma once

#include <iosfwd>

#include "Engine/io/Subscription.h"

namespace platform {

// Prints warnings and errors, and with `verbose` every line, for as long as the handle lives.
engine::Subscription open_terminal_log(bool verbose);
engine::Subscription open_terminal_log(bool verbose, std::ostream& terminal);

}  // namespace platform
