// The log's front end: log::error("no picture ", name). Lines go to the sinks; any thread may write.
// A warning or an error means that something is wrong, and fails a test that did not expect it.
#pragma once

#include <functional>
#include <string_view>

#include "Engine/io/Concat.h"
#include "Engine/io/Subscription.h"

namespace engine::log {

enum class Level { debug, info, warning, error };

using Sink = std::function<void(Level level, std::string_view line)>;

// The sink gets every line of `threshold` or above. While there is none, warnings and errors go to stderr.
Subscription add_sink(Level threshold, Sink sink);

bool is_wanted(Level level);
void write_line(Level level, std::string_view line);

template <class... Parts>
void write(Level level, const Parts&... parts) {
    if (is_wanted(level)) write_line(level, concat(parts...));
}

template <class... Parts>
void debug(const Parts&... parts) {
    write(Level::debug, parts...);
}
template <class... Parts>
void info(const Parts&... parts) {
    write(Level::info, parts...);
}
template <class... Parts>
void warning(const Parts&... parts) {
    write(Level::warning, parts...);
}
template <class... Parts>
void error(const Parts&... parts) {
    write(Level::error, parts...);
}

}  // namespace engine::log
