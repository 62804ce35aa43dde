// A window onto a larger area, which holds the view's children. It glides on after a flick.
#pragma once

#include "Engine/widgets/DragView.h"

namespace engine {

class ScrollView : public DragView {
public:
    explicit ScrollView(Size size = {}, Direction direction = Direction::vertical)
        : DragView(size, direction) {}

    // The scrolled area, which is never smaller than the view. Resizing keeps the distance from the start.
    Size inner_size() const { return _inner_size; }
    void set_inner_size(Size size);

    // Whether the area can be pulled past its ends and springs back.
    void set_bounce(bool bounce) { _bounce = bounce; }

    // Where the area's lower left corner lies in the view: y is the view's height less the area's at the
    // top, and 0 at the bottom. Setting it stays within the ends and stops a glide.
    Vec2 offset() const { return child_offset(); }
    void set_offset(Vec2 offset);
    // The start is the top left, the end the bottom right.
    void jump_to_start() { set_offset(_start_offset()); }
    void jump_to_end() { set_offset({size().width - _inner_size.width, 0}); }

    // Scrolls just far enough to show a box of the area.
    void reveal(const Rect& box);

protected:
    // Like set_inner_size(), but an area smaller than the view stays so and hangs from its top left.
    void resize_area(Size size);

    virtual void onScrolled() {}

    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<ScrollView>(*this); }
    void onSizeChanged() override { set_inner_size(_inner_size); }
    void onPress(const Touch& touch) override;
    void onDrag(Vec2 step) override;
    void onRelease(const Touch& touch, bool tapped) override;
    bool onWheel(Vec2 notches) override;
    void advance(float seconds) override;

private:
    Vec2 _start_offset() const { return {0, size().height - _inner_size.height}; }
    Vec2 _within_ends(Vec2 offset) const;
    void _scroll_to(Vec2 offset);
    void _glide(float seconds);

    Size _inner_size = size();
    Vec2 _velocity;
    Vec2 _dragged_this_frame;
    bool _bounce = false;
    bool _wheeled = false;  // the glide comes from the wheel, and stops at the ends
};

}  // namespace engine
