// The base of the views that follow a finger. It turns the view's own touches, and those of the widgets in
// it, into press, drag and release.
#pragma once

#include "Engine/widgets/Panel.h"

namespace engine {

enum class Direction { vertical, horizontal, both };

class DragView : public Panel {
public:
    Direction direction() const { return _direction; }

protected:
    DragView(Size size, Direction direction);

    bool is_held() const { return _held; }
    // The part of a movement that this view follows.
    Vec2 along(Vec2 movement) const;

    virtual void onPress(const Touch& /*touch*/) {}
    // In the view's own points.
    virtual void onDrag(Vec2 step) = 0;
    // `tapped`: the touch ended without having become a drag.
    virtual void onRelease(const Touch& touch, bool tapped) = 0;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { _follow(TouchPhase::moved, touch); }
    void onTouchEnded(const Touch& touch) override { _follow(TouchPhase::ended, touch); }
    void onTouchCancelled(const Touch& touch) override { _follow(TouchPhase::cancelled, touch); }
    void onTouchLost() override { _follow(TouchPhase::cancelled, {}); }
    bool onChildTouch(TouchPhase phase, const Touch& touch) override;

private:
    void _follow(TouchPhase phase, const Touch& touch);

    Direction _direction;
    bool _held = false;
    bool _dragging = false;
    bool _strayed = false;  // too far for a tap, in whatever direction
};

}  // namespace engine
