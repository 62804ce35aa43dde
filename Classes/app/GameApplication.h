// Where the client begins: prepares the engine, shows the splash, and follows the window to the background.
#pragma once

#include <filesystem>

#include "Engine/backend/Application.h"
#include "Engine/io/Subscription.h"

// The engine's writable path must be set before the launch.
class GameApplication : public engine::Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    engine::Subscription _key_listener;
};

// "ninefold" in the user's data folder. Throws std::runtime_error if the environment names none.
std::filesystem::path player_folder();

void g_onKeyReleased(int key);
