// Pages side by side, one in view at a time. The view's children are its pages.
#pragma once

#include "Engine/widgets/DragView.h"

namespace engine {

class PageView : public DragView {
public:
    explicit PageView(Size size = {}) : DragView(size, Direction::horizontal) {}

    // Appends an empty page of the view's size. Removing all pages returns to index 0.
    Panel& add_page() { return add<Panel>(size()); }

    int page_count() const { return static_cast<int>(children().size()); }
    int page_index() const { return _index; }
    // None for an index out of range.
    Widget* page(int index) const;

    // Both ignore an index out of range. A jump raises the turn event at once, even to the same index; a
    // scroll raises it on arrival.
    void jump_to_page(int index);
    void scroll_to_page(int index);

    void on_turn(std::function<void()> turned) { _turned = std::move(turned); }

protected:
    std::shared_ptr<Widget> clone_self() const override;
    void onChildrenChanged() override { _arrange(); }
    void onSizeChanged() override { _arrange(); }
    void onPress(const Touch& touch) override;
    void onDrag(Vec2 step) override;
    void onRelease(const Touch& touch, bool tapped) override;
    bool onWheel(Vec2 notches) override;
    void advance(float seconds) override;

private:
    float _rest_offset() const { return -size().width * static_cast<float>(_index); }
    void _arrange();
    void _arrive();

    int _index = 0;
    float _snap_speed = 0;  // points a second; 0 at rest
    std::function<void()> _turned;
};

}  // namespace engine
