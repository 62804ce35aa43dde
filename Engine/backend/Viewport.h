// Where the design area lies in a window of any shape: as large as fits, centred, on whole pixels.
#pragma once

#include "Engine/scene/Geometry.h"

namespace engine {

struct Viewport {
    explicit Viewport(Size window) {
        const float scale = std::min(window.width / design_size.width, window.height / design_size.height);
        box.size = {std::max(1.f, std::round(design_size.width * scale)), 0};
        // Both axes keep exactly one scale, or text could not be drawn pixel for pixel.
        box.size.height = box.size.width * design_size.height / design_size.width;
        box.origin = {std::floor((window.width - box.size.width) / 2),
                      std::max(0.f, std::floor((window.height - box.size.height) / 2))};
    }

    float scale() const { return box.size.width / design_size.width; }

    // The window's coordinates start at its top left corner.
    Vec2 to_design(Vec2 point) const {
        return Vec2{point.x - box.left(), box.top() - point.y} * (1 / scale());
    }
    Vec2 to_window(Vec2 point) const {
        return {box.left() + point.x * scale(), box.top() - point.y * scale()};
    }

    Rect box;
};

}  // namespace engine
