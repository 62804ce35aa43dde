// What the game has asked of the host and the channel SDK, for tests and the driver.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Calls are written down only while a record exists, as "HostActivity.pushMessage(Done!, 600, 1005)".
class CallRecord {
public:
    CallRecord();
    CallRecord(const CallRecord&) = delete;
    CallRecord& operator=(const CallRecord&) = delete;
    ~CallRecord();

    // Takes away the calls so far that start with `prefix`.
    std::vector<std::string> take(std::string_view prefix = {});

    template <class... Args>
    static void note(std::string_view method, const Args&... args) {
        std::ostringstream call;
        call << std::boolalpha << method << '(';
        [[maybe_unused]] const char* separator = "";
        ((call << separator << args, separator = ", "), ...);
        call << ')';
        _add(call.str());
    }

private:
    static void _add(const std::string& call);

    std::vector<std::string> _calls;
};

}  // namespace platform
