/*
 * Runs the game in a window: events first, then the application's wake call, then a frame unless
 * the window is in the background. A frame advances the director by the measured time, updates the
 * input's focus, shows the result and sleeps until the next one is due. In the background the loop
 * waits for events instead, so it uses little processor time.
 */
#include "Engine/backend/Application.h"

#include <SDL.h>

#include <thread>

#include "Engine/backend/Audio.h"
#include "Engine/backend/Input.h"
#include "Engine/backend/Window.h"
#include "Engine/io/Clock.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

// After a stall, such as a long load, the game goes on from where it was instead of leaping ahead.
constexpr float longest_frame_seconds = 0.1f;
constexpr int background_wake_milliseconds = 250;

class MainLoop {
public:
    MainLoop(Application& application, const std::string& title) : _application(application), _window(title) {
        Audio::instance().open_device();
    }
    // This body runs before the members are destroyed, so the director shuts down and the sound
    // closes while the window still exists.
    ~MainLoop() {
        _director.shut_down();
        Audio::instance().end();
    }

    void run() {
        // Timing starts here, after the launch, so that loading does not count as part of the
        // first frame.
        _last_frame = _next_frame = Clock::now();
        while (!_director.has_ended()) {
            SDL_Event event;
            // The wait ends at the first event or after the time limit; either way the loop below
            // empties the queue and onWake gets its turn.
            if (_in_background && SDL_WaitEventTimeout(&event, background_wake_milliseconds)) _handle(event);
            while (SDL_PollEvent(&event)) _handle(event);
            _application.onWake();
            if (!_in_background) _run_frame();
        }
    }

private:
    void _handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) _director.end();
        // The window shows only frames that change something, so what it has lost must be shown again.
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
            _window.show_whole();
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: _set_background(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    _set_background(false);
                    _window.show_whole();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: _window.show_whole(); break;
            }
        }
        _input.handle(event, _window.pointer_viewport());
    }

    void _set_background(bool background) {
        // Several window events can report the same state, such as shown and then restored; the
        // application hears of a change once.
        if (std::exchange(_in_background, background) == background) return;
        background ? _application.onBackground() : _application.onForeground();
        // Time spent in the background, and in the callback itself, is left out of the next
        // frame's elapsed time.
        _last_frame = Clock::now();
    }

    void _run_frame() {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(_last_frame, now);
        // A stall of 2 seconds advances the game by 0.1.
        _director.run_frame(std::min(elapsed.count(), longest_frame_seconds));
        _input.follow_focus(_window.pointer_viewport());
        _window.show_frame();

        // Where showing the frame has waited for the screen's refresh, little or nothing is left to sleep.
        _next_frame = std::max(_next_frame + frame_interval, Clock::now());
        // A late frame moves the schedule up to now, so missed frames are not made up in a burst.
        // The duration is then zero or negative, and the sleep returns at once.
        std::this_thread::sleep_for(_next_frame - Clock::now());
    }

    Application& _application;
    Director& _director = Director::instance();
    Window _window;
    Input _input;
    Clock::time_point _last_frame;
    Clock::time_point _next_frame;
    bool _in_background = false;
};

}  // namespace

// The loop is built before onLaunch, so the launch can already use the window and the sound. If it
// fails, the loop's destructor still shuts everything down.
bool run_in_window(Application& application, const std::string& title) {
    MainLoop loop(application, title);
    if (!application.onLaunch()) return false;
    loop.run();
    return true;
}

}  // namespace engine
