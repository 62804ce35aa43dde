/*
 * Follows one touch from press to release. Touches on the view and on its children both run
 * through _follow, which turns them into onPress, onDrag once the travel passes the threshold, and
 * onRelease.
 */
#include "Engine/widgets/DragView.h"

#include "Engine/scene/Director.h"

namespace engine {

DragView::DragView(Size size, Direction direction) : Panel(size), _direction(direction) {
    set_touchable(true).set_clip(true);
}

Vec2 DragView::along(Vec2 movement) const {
    return {_direction == Direction::vertical ? 0 : movement.x,
            _direction == Direction::horizontal ? 0 : movement.y};
}

bool DragView::onTouchBegan(const Touch& touch) {
    if (!hit_test(touch.location)) return false;
    _follow(TouchPhase::began, touch);
    return true;
}

bool DragView::onChildTouch(TouchPhase phase, const Touch& touch) {
    // Without a press _held stays false, so the later phases of this touch do nothing.
    if (phase == TouchPhase::began && !is_touchable()) return false;
    _follow(phase, touch);
    // A drag across this view spoils a click, but is left to a view inside that scrolls that way.
    return _dragging || (_strayed && !dynamic_cast<DragView*>(Director::instance().touches().holder()));
}

void DragView::_follow(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) {
        _held = true;
        _dragging = _strayed = false;
        onPress(touch);
        return;
    }
    if (!_held) return;

    if (phase == TouchPhase::moved) {
        // Straying counts the whole travel, dragging only the part along the view's direction: a
        // sideways swipe over a vertical view is neither a drag nor a tap.
        _strayed |= touch.travel().length() > drag_threshold;
        if (!_dragging && along(touch.travel()).length() <= drag_threshold) return;
        // The first step catches up with the finger.
        const Vec2 from = std::exchange(_dragging, true) ? touch.previous : touch.start;
        // Both points are converted before subtracting, which gives the step in the view's own
        // scale and rotation.
        onDrag(along(to_local(touch.location) - to_local(from)));
        return;
    }
    const bool tapped = phase == TouchPhase::ended && !_strayed;
    // Cleared before onRelease, so that is_held() is already false there and a repeated end is
    // ignored.
    _held = _dragging = _strayed = false;
    onRelease(touch, tapped);
}

}  // namespace engine
