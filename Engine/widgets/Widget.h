// A node that can be pressed, cloned and made from a layout. A touchable widget without a handler still
// swallows the touch, which is what makes a popup modal.
#pragma once

#include "Engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    // A release outside the widget arrives as cancelled.
    using Handler = std::function<void(TouchPhase)>;

    Widget() { set_anchor({0.5f, 0.5f}); }

    // A widget has one handler; a new one replaces it, also from inside the old one. It hears no more of a
    // touch during which the widget vanishes: `tidy_up` then undoes what it did for the press.
    void set_handler(Handler handler, std::function<void()> tidy_up = {});
    // A handler for the release alone. It also makes the widget touchable.
    void on_click(std::function<void()> clicked);

    // A widget that is not bright looks unavailable. That is a look only: it may still be touchable.
    bool is_bright() const { return _bright; }
    Widget& set_bright(bool bright);
    // The pressed look. A touch sets it and clears it before the release handler runs.
    bool is_highlighted() const { return _highlighted; }
    Widget& set_highlighted(bool highlighted);

    // What the widget shows, for tests and the driver; empty where it has none.
    virtual std::string shown_text() const { return {}; }
    virtual std::string shown_picture() const { return {}; }

    // A deep, independent copy of the widget and the widgets below it, without their handlers.
    std::shared_ptr<Widget> clone() const;

protected:
    Widget(const Widget& other) : Node(other), _bright(other._bright), _highlighted(other._highlighted) {}

    // A copy without children. Every kind of widget overrides it.
    virtual std::shared_ptr<Widget> clone_self() const = 0;
    virtual void clone_children_into(Widget& copy) const;

    // Brightness or highlight changed.
    virtual void onLookChanged() {}
    // A touch was released on the widget. The handler runs next.
    virtual void onClicked() {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchLost() override;

private:
    void _raise(TouchPhase phase);

    std::shared_ptr<const Handler> _handler;
    std::function<void()> _tidy_up;
    bool _bright = true;
    bool _highlighted = false;
};

template <std::derived_from<Widget> T>
std::shared_ptr<T> clone(const T& widget) {
    return std::static_pointer_cast<T>(widget.clone());
}

}  // namespace engine
