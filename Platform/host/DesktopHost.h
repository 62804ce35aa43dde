// The host application of the desktop: it provides the methods of Host.h for as long as it lives.
#pragma once

#include "Platform/host/Desktop.h"
#include "Platform/host/NotificationService.h"

namespace platform {

class DesktopHost {
public:
    // The writable folder must be set: the player's choices are kept in its settings. Without a notifier,
    // notifications appear in the window alone.
    explicit DesktopHost(std::string notifier_program = {});
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // To be called often, also while the window is minimised. Then the desktop is told at once, and the
    // banner waits for the frames to go on.
    void show_due_notifications();

private:
    DesktopNotifier _notifier;
    NotificationService _notifications;
    std::vector<engine::Subscription> _methods;
};

}  // namespace platform
