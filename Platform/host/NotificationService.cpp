#include "Platform/host/NotificationService.h"

#include <algorithm>

#include "Engine/io/Clock.h"
#include "Engine/io/Settings.h"
#include "Platform/host/Host.h"

namespace platform {
namespace {

// Kept across runs, like the player's choice that it follows: only a restart undoes a stop.
constexpr std::string_view stopped_key = "host_notifications_stopped";

}  // namespace

void NotificationService::push(const std::string& text, int seconds, int id) {
    switch (id) {
        // What is still pending belongs to the role that was logged on before.
        case HostActivity::start_service: return clear();
        case HostActivity::restart_service: return engine::Settings::instance().set_bool(stopped_key, false);
        case HostActivity::stop_service: return engine::Settings::instance().set_bool(stopped_key, true);
    }
    // What is over already is no news, and the game would schedule it anew at every log-on.
    if (text.empty() || seconds <= 0) {
        _pending.erase(id);
    } else {
        _pending[id] = {engine::Clock::wall_now() + std::chrono::seconds(seconds), text};
    }
}

std::vector<std::string> NotificationService::take_due() {
    std::vector<std::string> texts;
    while (!_pending.empty()) {
        const auto first =
            std::ranges::min_element(_pending, {}, [](const auto& entry) { return entry.second.due; });
        if (first->second.due > engine::Clock::wall_now()) break;
        if (!engine::Settings::instance().get_bool(stopped_key)) texts.push_back(first->second.text);
        _pending.erase(first);
    }
    return texts;
}

}  // namespace platform
