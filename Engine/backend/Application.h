// What a game gives the engine, and the main loop that runs it in a window.
#pragma once

#include <chrono>
#include <string>

namespace engine {

inline constexpr int frames_per_second = 60;
// Rounded up, so that a second's frames make a whole second.
inline constexpr std::chrono::nanoseconds frame_interval{1'000'000'000 / frames_per_second + 1};

class Application {
public:
    virtual ~Application() = default;

    // Prepares the engine and asks for the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    // The window was minimised, or has come back.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    // Before every frame, and four times a second in the background: for what must go on while frames do not.
    virtual void onWake() {}
};

// Opens the window and runs frames until it is closed or the director ends. Tells whether the launch
// succeeded, and throws std::runtime_error if there can be no window.
bool run_in_window(Application& application, const std::string& title);

}  // namespace engine
