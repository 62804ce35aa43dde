// Local notifications and the device's switches, as requests to the host. Nothing comes back.
#pragma once

#include <string_view>

class NotificationManager {
public:
    // The player's switch in the settings, on until turned off. While it is off the game asks the host for
    // nothing but stops and deletions.
    static constexpr std::string_view switch_key = "notification_open";
    static bool is_switched_on();

    static NotificationManager* getNotificationManager();

    // Shows `text` after `seconds`. The host has no use for the description.
    void notification(const char* text, long seconds, int id, const char* description = "");
    void delete_notification(int id);

    // At every role log-on while switched on, before the role's notifications are scheduled.
    void start_service();
    // The player has switched notifications on, or off.
    void restart_service();
    void cancel_service();

    void setScreenSleepOpen(bool open);
    bool getWifiConnected();

private:
    NotificationManager() = default;
};
