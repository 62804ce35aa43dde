// Local notifications and the other device settings that the host application owns.
#pragma once

class NotificationManager {
public:
    static NotificationManager* getNotificationManager();

    // Shows the text after `seconds`. The description is for the reader of the call only.
    void notification(const char* text, long seconds, int id, const char* description);
    void delete_notification(int id);

    void restart_service();
    void cancel_service();

    void setScreenSleepOpen(bool open);
    bool getWifiConnected();
};
