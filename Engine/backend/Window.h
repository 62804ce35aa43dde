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

    void show_frame();
    // The frame as a window of that many pixels would show it at rest.
    Bitmap capture_frame(int width, int height);

private:
    struct Native;

    Window(std::unique_ptr<Native> native, bool wait_for_refresh);
    void _list_frame(Size pixels);

    std::unique_ptr<Native> _native;
    Renderer _renderer;
    Subscription _uploads;
    DrawList _list;
};

}  // namespace engine
