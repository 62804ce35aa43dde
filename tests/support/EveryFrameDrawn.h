// Draws each frame that a test plays both ways, as the window would show it and whole, before the frame after
// it runs, and fails the test at the first frame whose two drawings differ.
#pragma once

#include "Engine/backend/ImageCodec.h"
#include "Engine/io/Files.h"
#include "tests/support/Drawings.h"
#include "tools/driver/Harness.h"
#include "tools/driver/Stage.h"

class EveryFrameDrawnBothWays {
public:
    explicit EveryFrameDrawnBothWays(driver::Harness& game, engine::Size window = engine::design_size)
        : _game(game), _window(window), _hook(game.before_each_frame([this] { compare(); })) {}

    // From the next frame on, as in a window of that many pixels.
    void resize(engine::Size window) { _window = window; }

    // Also the frame that the test ends on.
    void compare() {
        if (_failed) return;
        ++_frames;
        const engine::Window::Drawings drawings =
            _game.window().draw_both_ways(static_cast<int>(_window.width), static_cast<int>(_window.height));
        const auto alike = drawn_alike(drawings);
        if (alike) return;
        _failed = true;
        // Beside the other shots that NINEFOLD_SHOTS asks for.
        if (std::getenv("NINEFOLD_SHOTS")) {
            const auto folder = engine::Files::instance().package_root() / "shots";
            std::filesystem::create_directories(folder);
            engine::save_png(drawings.shown, folder / "failed.shown.png");
            engine::save_png(drawings.whole, folder / "failed.whole.png");
        }
        ADD_FAILURE() << "frame " << _frames << ": " << alike.message() << "\nOn screen:\n"
                      << driver::stage_outline();
    }

    int frames() const { return _frames; }

private:
    driver::Harness& _game;
    engine::Size _window;
    int _frames = 0;
    bool _failed = false;
    engine::Subscription _hook;
};
