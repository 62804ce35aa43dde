// Local notifications and the device's switches, as requests to the host. Nothing comes back.
#pragma once

class NotificationManager {
public:
    static NotificationManager* getNotificationManager();

    // Shows `text` after `seconds`. The host has no use for the description.
    void notification(const char* text, long seconds, int id, const char* description = "");
    void delete_notification(int id);

    // At every role log-on, before the role's notifications are scheduled.
    void start_service();
    // The player has switched notifications on, or off.
    void restart_service();
    void cancel_service();

    void setScreenSleepOpen(bool open);
    bool getWifiConnected();

private:
    NotificationManager() = default;
};
