// The list of replies.txt, which the seeds and the reply handlers' fuzzer read alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace fuzz {

struct Reply {
    int command = 0;
    std::string type;  // of the body's message; "-" for none
    std::vector<std::string> screens;
};

inline std::vector<Reply> read_replies(const std::string& text) {
    std::vector<Reply> replies;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Reply& reply = replies.emplace_back();
        words >> reply.command >> reply.type;
        for (std::string screen; words >> screen;) reply.screens.push_back(screen);
    }
    return replies;
}

// The screen byte of an input picks from this list first: every screen that the list names, in the order in
// which they first appear. Past its end come the driver's other screens, then the hub.
inline std::vector<std::string> named_screens(const std::vector<Reply>& replies) {
    std::vector<std::string> names;
    for (const Reply& reply : replies)
        for (const std::string& screen : reply.screens)
            if (std::ranges::find(names, screen) == names.end()) names.push_back(screen);
    return names;
}

// The input's first byte: the screen's place in its low bits, and in the high one whether the body gives
// the values of a message's fields rather than its bytes.
constexpr std::uint8_t filled_body = 0x80;
constexpr std::uint8_t at_the_hub = 0x7f;

}  // namespace fuzz
