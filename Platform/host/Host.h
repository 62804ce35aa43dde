// The meeting point of the game and the application that hosts it. Each side provides methods under a name
// and looks the other's up; a method that nobody provides, or that has another signature, is not found.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/io/Subscription.h"
#include "Platform/CallRecord.h"

namespace platform {

// A method's name, "Class.method", with its signature.
template <class Signature>
struct HostMethod {
    using Function = std::function<Signature>;

    std::string_view name;
};

namespace HostActivity {
// Schedules the text under the id, `seconds` from now; an empty text deletes the id. Or a ServiceCommand.
inline constexpr HostMethod<void(const std::string& text, int seconds, int id)> pushMessage{
    "HostActivity.pushMessage"};
inline constexpr HostMethod<void()> removeNotification{"HostActivity.removeNotification"};
inline constexpr HostMethod<void(bool open)> setScreenSleepOpen{"HostActivity.setScreenSleepOpen"};
inline constexpr HostMethod<int()> getConnectedType{"HostActivity.getConnectedType"};

// What the negative ids of pushMessage ask of the notification service.
enum ServiceCommand { start_service = -1, restart_service = -2, stop_service = -3 };
// What getConnectedType answers.
enum ConnectionType { offline = 0, mobile = 1, wireless = 2, wired = 3 };
}  // namespace HostActivity

namespace HostHelper {
inline constexpr HostMethod<void(const std::string& title, const std::string& message)> showTipDialog{
    "HostHelper.showTipDialog"};
// Provided by the game, called by the host.
inline constexpr HostMethod<void()> exitApp{"HostHelper.exitApp"};
}  // namespace HostHelper

class Host {
public:
    static Host& instance() {
        static Host host;
        return host;
    }

    template <class Signature>
    engine::Subscription provide(HostMethod<Signature> method,
                                 typename HostMethod<Signature>::Function body) {
        std::string name(method.name);
        _methods[name] = std::function<Signature>([name, body = std::move(body)](const auto&... args) {
            CallRecord::note(name, args...);
            return body(args...);
        });
        return engine::Subscription([this, name] { _methods.erase(name); });
    }

    // The method, or an empty function.
    template <class Signature>
    std::function<Signature> find(HostMethod<Signature> method) const {
        const auto entry = _methods.find(method.name);
        if (entry == _methods.end()) return nullptr;
        const auto* body = std::any_cast<std::function<Signature>>(&entry->second);
        return body ? *body : nullptr;
    }

private:
    Host() = default;

    std::map<std::string, std::any, std::less<>> _methods;
};

}  // namespace platform
