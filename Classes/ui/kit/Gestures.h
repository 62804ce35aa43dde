// For screens that follow the finger themselves.
#pragma once

#include <cmath>

#include "Engine/scene/Touch.h"

// Whether the touch is far enough from its start, along either axis, to be no tap any more.
inline bool is_drag(const engine::Touch& touch) {
    constexpr float reach = 6;
    return std::abs(touch.travel().x) >= reach || std::abs(touch.travel().y) >= reach;
}
