/*
 * Turns the touches on a widget into a pressed look and handler phases, and copies widget trees.
 * The touch callbacks settle the highlight first and then report through `_raise`; a lost touch
 * runs the tidy-up in place of the handler. A copy starts from `clone_self` and then gets clones
 * of the child widgets.
 */
#include "Engine/widgets/Widget.h"

namespace engine {

void Widget::set_handler(Handler handler, std::function<void()> tidy_up) {
    _tidy_up = std::move(tidy_up);
    _handler = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

void Widget::on_click(std::function<void()> clicked) {
    set_touchable(true);
    set_handler([clicked = std::move(clicked)](TouchPhase phase) {
        if (phase == TouchPhase::ended) clicked();
    });
}

Widget& Widget::set_bright(bool bright) {
    if (std::exchange(_bright, bright) != bright) onLookChanged();
    return *this;
}

Widget& Widget::set_highlighted(bool highlighted) {
    if (std::exchange(_highlighted, highlighted) != highlighted) onLookChanged();
    return *this;
}

std::shared_ptr<Widget> Widget::clone() const {
    auto copy = clone_self();
    clone_children_into(*copy);
    return copy;
}

void Widget::clone_children_into(Widget& copy) const {
    for (const auto& child : children()) {
        // Children that are plain nodes, not widgets, are left out of the copy.
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) copy.add_child(widget->clone());
    }
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!hit_test(touch.location)) return false;
    set_highlighted(true);
    _raise(TouchPhase::began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    set_highlighted(hit_test(touch.location));
    _raise(TouchPhase::moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // A finger that has not moved is still on the widget, even if the widget shrank under it.
    const bool inside = touch.travel() == Vec2{} || hit_test(touch.location);
    set_highlighted(false);
    // The widget's own reaction comes first, so the handler finds the state that the click has
    // changed.
    if (inside) onClicked();
    _raise(inside ? TouchPhase::ended : TouchPhase::cancelled);
}

void Widget::onTouchCancelled(const Touch& /*touch*/) {
    set_highlighted(false);
    _raise(TouchPhase::cancelled);
}

void Widget::onTouchLost() {
    set_highlighted(false);
    if (const auto tidy_up = _tidy_up) tidy_up();
}

void Widget::_raise(TouchPhase phase) {
    // The local copy shares ownership, so a handler that replaces itself through `set_handler` is
    // not destroyed while it still runs.
    if (const auto handler = _handler) (*handler)(phase);
}

}  // namespace engine
