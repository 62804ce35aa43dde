// Points, boxes, transforms and colours. Lengths are design points, and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any mix of numbers, since positions are as often worked out in whole points as in floats.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W width, H height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr bool operator==(const Size&) const = default;
};

inline constexpr Size design_size{960, 640};
inline constexpr Vec2 screen_center = design_size.center();

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool is_empty() const { return !(size.width > 0 && size.height > 0); }

    constexpr bool contains(Vec2 point) const {
        return !is_empty() && point.x >= left() && point.x <= right() && point.y >= bottom() &&
               point.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales and turns (degrees, clockwise) about `pivot`, and puts the pivot at `position`.
    static Affine place(Vec2 position, Vec2 scale, float rotation, Vec2 pivot);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright box around the transformed one.
    Rect apply(const Rect& box) const;
    // Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<Affine> inverse() const;

    // The same transform for coordinates whose origin lies at `origin`.
    constexpr Affine shifted(Vec2 origin) const { return {a, b, c, d, apply(origin).x, apply(origin).y}; }

    // Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // The same colour with its alpha multiplied by a factor from 0 to 1.
    constexpr Color faded(float factor) const {
        return {r, g, b,
                static_cast<std::uint8_t>(std::clamp(static_cast<float>(a) * factor + 0.5f, 0.f, 255.f))};
    }
    constexpr bool operator==(const Color&) const = default;
};

Color lerp(Color from, Color to, float t);

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
