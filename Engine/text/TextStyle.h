// How a text looks, apart from its colour. Lengths are points.
#pragma once

#include <optional>
#include <string>

#include "Engine/scene/Geometry.h"

namespace engine {

// Effects lie around the letters and add nothing to the text's size.
struct TextStyle {
    struct Outline {
        Color color = colors::black;
        float width = 1;
        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color color = colors::black;
        Vec2 offset{1, -1};
        float blur = 0;  // at most an eighth of the font size counts
        bool operator==(const Shadow&) const = default;
    };
    struct Glow {
        Color color;
        bool operator==(const Glow&) const = default;
    };

    std::string font;  // a file; empty for the application's default
    float size = 20;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    std::optional<Glow> glow;

    bool operator==(const TextStyle&) const = default;
};

enum class Align { left, center, right };
enum class VAlign { top, center, bottom };

}  // namespace engine
