/*
 * Expresses notifications, deletions and service commands as the same host call, told apart by
 * text, delay and id. The player's switch is not consulted here, so callers have to ask
 * is_switched_on themselves.
 */
#include "Classes/bridge/NotificationManager.h"

#include "Classes/bridge/HostBridge.h"
#include "Engine/io/Settings.h"
#include "Platform/host/Host.h"

bool NotificationManager::is_switched_on() {
    return engine::Settings::instance().get_bool(switch_key, true);
}

NotificationManager* NotificationManager::getNotificationManager() {
    static NotificationManager manager;
    return &manager;
}

void NotificationManager::notification(const char* text, long seconds, int id, const char* /*description*/) {
    // The delay is narrowed to int, which holds about 68 years of seconds.
    java_push(text, static_cast<int>(seconds), id);
}

void NotificationManager::delete_notification(int id) {
    // An empty text with no delay stands for deletion. The service commands below have the same
    // form, so a notification must not use one of their ids.
    java_push("", 0, id);
}

void NotificationManager::start_service() {
    notification("", 0, platform::HostActivity::start_service);
}

void NotificationManager::restart_service() {
    java_push("", 0, platform::HostActivity::restart_service);
}

void NotificationManager::cancel_service() {
    java_push("", 0, platform::HostActivity::stop_service);
}

void NotificationManager::setScreenSleepOpen(bool open) {
    java_setScreenSleepOpen(open);
}

bool NotificationManager::getWifiConnected() {
    return java_getWifiConnected();
}
