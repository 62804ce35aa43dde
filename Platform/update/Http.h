// Blocking HTTP requests. A status of 400 or more is a failure, like a broken connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform::http {

struct Request {
    std::string url;
    std::chrono::seconds connect_timeout{};
    // Breaks the transfer off at once.
    std::stop_token stop;
};

struct Result {
    int code = 0;  // libcurl's
    std::string reason;
    std::optional<std::int64_t> length;
    std::optional<std::time_t> modified;

    bool succeeded() const { return code == 0; }
};

// Gets each piece of the body, with the length announced for the whole. Returning false ends the transfer.
using Receiver = std::function<bool(std::string_view bytes, std::optional<std::int64_t> length)>;

Result get(const Request& request, const Receiver& receiver);
// The headers alone. It gives up as soon as a connection would, since callers wait for it between frames.
Result head(const Request& request);

}  // namespace platform::http
