// Turns the window's events into touches, keys and typing. The left mouse button is the finger.
#pragma once

#include <optional>

#include "Engine/backend/Viewport.h"

union SDL_Event;

namespace engine {

class Input {
public:
    Input();

    void handle(const SDL_Event& event, const Viewport& viewport);
    // Runs the input method while a field has the focus, and keeps its candidates beside that field.
    void follow_focus(const Viewport& viewport);

private:
    void _handle_mouse(const SDL_Event& event, const Viewport& viewport);
    void _handle_typing(const SDL_Event& event);

    Vec2 _pointer;
    bool _touching = false;
    bool _composing = false;
    std::optional<Rect> _input_box;
};

}  // namespace engine
