// The host's scheduled notifications. They run on the wall clock, which goes on while the machine sleeps.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace platform {

class NotificationService {
public:
    // HostActivity::pushMessage.
    void push(const std::string& text, int seconds, int id);
    void clear() { _pending.clear(); }

    // Takes away what has fallen due, and gives the texts to show, oldest first: none while the player has
    // the service stopped.
    std::vector<std::string> take_due();

private:
    struct Notification {
        std::chrono::system_clock::time_point due;
        std::string text;
    };

    std::map<int, Notification> _pending;
};

}  // namespace platform
