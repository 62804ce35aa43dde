// One finger, or the mouse with its button down. Locations are design points.
#pragma once

#include <functional>

#include "Engine/scene/Geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
    Vec2 travel() const { return location - start; }
};

// A touch that has travelled further than this is a drag, and no longer a click.
inline constexpr float drag_threshold = 5;

// Hears touches before any node does. `began` returns true to take the touch; the others may be empty.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    // For a listener that makes something modal: whether the scene must not scroll now.
    std::function<bool()> blocks_wheel;
};

}  // namespace engine
