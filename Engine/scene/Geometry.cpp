/*
 * Builds, applies and inverts the affine maps that place nodes and boxes, and blends colours.
 */
#include "Engine/scene/Geometry.h"

#include <numbers>

namespace engine {

Affine Affine::place(Vec2 position, Vec2 scale, float rotation, Vec2 pivot) {
    Affine placed{scale.x, 0, 0, scale.y};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        // Clockwise with y up: a rotation of 90 at scale 1 gives {0, -1, 1, 0}, which sends (1, 0)
        // to (0, -1).
        placed = {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y};
    }
    // tx and ty are still 0 here, so this measures where scale and rotation alone take the pivot.
    const Vec2 shift = position - placed.apply(pivot);
    placed.tx = shift.x;
    placed.ty = shift.y;
    return placed;
}

Rect Affine::apply(const Rect& box) const {
    // Absolute values add up the reach of both sides: 100 by 50 turned by 90 degrees becomes 50 by
    // 100.
    const Size reach{std::abs(a) * box.size.width + std::abs(c) * box.size.height,
                     std::abs(b) * box.size.width + std::abs(d) * box.size.height};
    return Rect::around(apply(box.center()), reach);
}

std::optional<Affine> Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Rejects zero, subnormal, infinite and NaN determinants, so the division below stays finite.
    if (!std::isnormal(determinant)) return std::nullopt;
    const float f = 1 / determinant;
    return Affine{d * f, -b * f, -c * f, a * f, (c * ty - d * tx) * f, (b * tx - a * ty) * f};
}

Color lerp(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) {
        // The clamp covers a t outside 0 to 1; the cast drops the fraction, so halfway from 0 to
        // 255 is 127.
        return static_cast<std::uint8_t>(std::clamp(std::lerp(a, b, t), 0.f, 255.f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
