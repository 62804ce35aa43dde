// Where the client begins: prepares the engine, shows the splash, and follows the window to the background.
#pragma once

#include <filesystem>
#include <optional>

#include "Engine/backend/Application.h"
#include "Engine/io/Subscription.h"
#include "Platform/host/DesktopHost.h"

// The engine's writable path must be set before the launch.
class GameApplication : public engine::Application {
public:
    // Notifications also go to the desktop through that program, if one is named.
    explicit GameApplication(std::string notifier_program = {})
        : _notifier_program(std::move(notifier_program)) {}

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onWake() override;

private:
    std::string _notifier_program;
    std::optional<platform::DesktopHost> _host;
    engine::Subscription _native_exit;
    engine::Subscription _key_listener;
};

// "ninefold" in the user's data folder. Throws std::runtime_error if the environment names none.
std::filesystem::path player_folder();

void g_onKeyReleased(int key);
