// The window in which the director's frames are shown, on the desktop or out of sight.
#pragma once

#include <memory>
#include <string>

#include "Engine/backend/Renderer.h"
#include "Engine/backend/Viewport.h"
#include "Engine/io/Subscription.h"

namespace engine {

// There is one at a time. The constructors throw std::runtime_error if it cannot be opened.
class Window {
public:
    struct Offscreen {};

    explicit Window(const std::string& title);
    // Needs no display.
    explicit Window(Offscreen);
    ~Window();

    Renderer& renderer() { return _renderer; }
    // In the units of mouse positions, which on a dense screen are larger than pixels.
    Viewport pointer_viewport() const;

    // Draws what has changed since the frame before, and shows it; a frame that changes nothing is not shown.
    // Pictures follow the window's density as it is resized or moved to another screen.
    void show_frame();
    // The next frame is drawn and shown whole, since the window has lost its pixels (uncovered, mapped again)
    // or the renderer its targets'.
    void show_whole() { _renderer.forget_picture(); }
    // The frame as a window of that many pixels would show it at rest, pictures at that window's density.
    Bitmap capture_frame(int width, int height);

    // The frame drawn both ways at that many pixels, for tests that hold the first to the second: as it would
    // be shown, where it has changed onto the picture kept from the frame before, and then whole in the same
    // place. It is shown, as the window would, and the next frame is drawn onto what that left.
    struct Drawings {
        Bitmap shown;
        Bitmap whole;
    };
    Drawings draw_both_ways(int width, int height);

private:
    struct Native;

    Window(std::unique_ptr<Native> native, bool wait_for_refresh);
    void _follow_density(Size pixels);
    void _list_frame(Size pixels);
    // As a frame of the window: pictures follow its density, a frame's share of their new pixels at a time.
    void _list_next_frame(Size pixels);

    std::unique_ptr<Native> _native;
    Renderer _renderer;
    Subscription _uploads;
    DrawList _list;
    int _density = 0;  // of the pictures, as the window last asked for it
    DamageTracker _damage;
};

}  // namespace engine
