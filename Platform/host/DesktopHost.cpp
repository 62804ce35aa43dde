/*
 * Registers the desktop's answers to the host methods and passes due notifications to both the
 * banner and the notifier. The registrations refer to members of this object; `_methods` is
 * declared last and so destroyed first, which withdraws them before the notification service goes.
 */
#include "Platform/host/DesktopHost.h"

#include "Engine/backend/ScreenSleep.h"
#include "Engine/io/Settings.h"
#include "Platform/host/HostViews.h"

namespace platform {
namespace {

constexpr std::string_view screen_sleep_key = "host_screen_sleep";

}  // namespace

DesktopHost::DesktopHost(std::string notifier_program) : _notifier(std::move(notifier_program)) {
    const auto provide = [this](auto method, auto body) {
        _methods.push_back(Host::instance().provide(method, body));
    };
    provide(HostActivity::pushMessage, std::bind_front(&NotificationService::push, &_notifications));
    provide(HostActivity::removeNotification, [this] { _notifications.clear(); });
    provide(HostActivity::setScreenSleepOpen, [](bool open) {
        // Stored as well as applied, so that the constructor can restore the choice at the next
        // start.
        engine::Settings::instance().set_bool(screen_sleep_key, open);
        engine::allow_screen_sleep(open);
    });
    provide(HostActivity::getConnectedType, [] { return connection_type(); });
    provide(HostHelper::showTipDialog, [](const std::string& title, const std::string& message) {
        show_on_overlay<TipDialog>(title, message);
    });

    // Until the player has chosen, the screen may sleep.
    engine::allow_screen_sleep(engine::Settings::instance().get_bool(screen_sleep_key, true));
}

void DesktopHost::show_due_notifications() {
    _notifier.collect_finished();
    // A text taken here is gone from the service, so it is shown once.
    for (const std::string& text : _notifications.take_due()) {
        NotificationBanner::announce(text);
        _notifier.notify(text);
    }
}

}  // namespace platform
