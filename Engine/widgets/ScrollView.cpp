#include "Engine/widgets/ScrollView.h"

namespace engine {
namespace {

// Rates are per second: a speed or a distance shrinks by a factor of e in 1 / rate seconds.
constexpr float glide_friction = 4;
constexpr float overrun_friction = 30;
constexpr float wheel_friction = 14;
constexpr float spring_rate = 14;
constexpr float speed_tracking_rate = 30;

constexpr float overrun_resistance = 0.35f;
constexpr float top_speed = 4000;
constexpr float rest_speed = 8;
constexpr float rest_distance = 0.25f;
constexpr float points_per_notch = 90;

float remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::set_inner_size(Size inner) {
    resize_area({std::max(inner.width, size().width), std::max(inner.height, size().height)});
}

void ScrollView::resize_area(Size inner) {
    const float grown = inner.height - std::exchange(_inner_size, inner).height;
    _scroll_to(_within_ends(offset() - Vec2{0, grown}));
}

void ScrollView::set_offset(Vec2 offset) {
    _velocity = {};
    _scroll_to(_within_ends(offset));
}

void ScrollView::reveal(const Rect& box) {
    const auto nearest = [](float now, float low, float high) { return std::min(std::max(now, low), high); };
    set_offset({nearest(offset().x, -box.left(), size().width - box.right()),
                nearest(offset().y, -box.bottom(), size().height - box.top())});
}

Vec2 ScrollView::_within_ends(Vec2 offset) const {
    const float top = _start_offset().y;
    return {std::clamp(offset.x, std::min(0.f, size().width - _inner_size.width), 0.f),
            std::clamp(offset.y, top, std::max(top, 0.f))};
}

void ScrollView::_scroll_to(Vec2 offset) {
    set_child_offset(offset);
    onScrolled();
}

void ScrollView::onPress(const Touch& /*touch*/) {
    _velocity = _dragged_this_frame = {};
    _wheeled = false;
    set_advancing(true);
}

void ScrollView::onDrag(Vec2 step) {
    _dragged_this_frame += step;
    if (!_bounce) {
        _scroll_to(_within_ends(offset() + step));
        return;
    }
    // Past an end the area follows only a share of the finger's way.
    const Vec2 inside = _within_ends(offset());
    const Vec2 pulled = inside + (offset() - inside) * (1 / overrun_resistance) + step;
    _scroll_to(lerp(_within_ends(pulled), pulled, overrun_resistance));
}

void ScrollView::onRelease(const Touch& /*touch*/, bool /*tapped*/) {
    if (const float speed = _velocity.length(); speed > top_speed)
        _velocity = _velocity * (top_speed / speed);
}

bool ScrollView::onWheel(Vec2 notches) {
    if (!is_touchable() || is_held()) return false;
    // A plain wheel also scrolls a view that only moves sideways.
    const Vec2 way = direction() == Direction::horizontal ? Vec2{notches.y - notches.x, 0} : along(-notches);
    if (!std::exchange(_wheeled, true)) _velocity = {};
    _velocity += way * (points_per_notch * wheel_friction);
    set_advancing(true);
    return true;
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (is_held()) {
        const Vec2 now = std::exchange(_dragged_this_frame, {}) * (1 / seconds);
        _velocity = lerp(now, _velocity, remaining(speed_tracking_rate, seconds));
        return;
    }
    _glide(seconds);
    const Vec2 inside = _within_ends(offset());
    if (_velocity.length() < rest_speed && (offset() - inside).length() < rest_distance) {
        set_offset(inside);
        set_advancing(false);
    }
}

void ScrollView::_glide(float seconds) {
    const bool overrun = offset() != _within_ends(offset());
    const float friction = overrun ? overrun_friction : _wheeled ? wheel_friction : glide_friction;
    const float kept = remaining(friction, seconds);
    const Vec2 reached = offset() + _velocity * ((1 - kept) / friction);
    _velocity = _velocity * kept;

    const Vec2 inside = _within_ends(reached);
    if (_bounce && !_wheeled) {
        _scroll_to(lerp(inside, reached, remaining(spring_rate, seconds)));
        return;
    }
    if (inside.x != reached.x) _velocity.x = 0;
    if (inside.y != reached.y) _velocity.y = 0;
    _scroll_to(inside);
}

}  // namespace engine
