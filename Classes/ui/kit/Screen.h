// The base of every screen. A screen is a class and a layout file; docs/adding-a-screen.md shows one.
#pragma once

#include "Classes/net/Signal.h"
#include "Classes/ui/kit/Ui.h"

// What a button does besides its job: shrink while it is held, click when it is released.
enum class Feedback { none, sound, press, press_and_sound };

// Makes the widget touchable and has it act on release.
void on_tap(Widget& widget, std::function<void()> tapped, Feedback feedback);

// Where in its parent a screen goes.
struct Placement {
    int z = 0;
    int tag = engine::no_tag;
};

// Builds a screen and adds it. One that cannot be built is logged, and gives none.
template <class T, class... Args>
T* open_screen(Node& parent, Placement placement, Args&&... args) {
    const auto screen = make<T>(std::forward<Args>(args)...);
    if (!screen) return nullptr;
    screen->set_z(placement.z).set_tag(placement.tag);
    return &parent.add_child(screen);
}

// A new scene that holds one screen, or nothing if the screen cannot be built.
template <class T, class... Args>
std::shared_ptr<Scene> scene_with(Placement placement, Args&&... args) {
    auto scene = make<Scene>();
    open_screen<T>(*scene, placement, std::forward<Args>(args)...);
    return scene;
}

// Wherever a screen passes a handler, that is one of its member functions or any callable. It may take the
// event's arguments (for a tap, the widget), or none.
class Screen : public Layer {
public:
    virtual void close() { remove(); }

protected:
    Widget& add_layout(std::string_view file);
    // The layout that was added first.
    Widget& root() const { return *_root; }

    template <class Handler>
    void on_tap(Widget& widget, Handler handler, Feedback feedback) {
        ::on_tap(
            widget, [&widget, call = _callable(handler)] { call(widget); }, feedback);
    }

    // Has the layout's "Button_help" open the help popup. A button of another name takes show_help itself.
    void bind_help(Feedback feedback = Feedback::sound);
    void show_help();

    // The slot is connected while the screen is on stage.
    template <class... Args, class Handler>
    void listen(Signal<Args...>& signal, Handler handler) {
        while_on_stage([&signal, slot = _callable(handler)] { return signal.connect(slot); });
    }

    // Opens a popup or another screen as this one's child.
    template <class T, class... Args>
    T* open(Args&&... args) {
        return open_screen<T>(*this, {}, std::forward<Args>(args)...);
    }

    // Gives way to another screen under the same parent, as tabs do.
    template <class T, class... Args>
    T* switch_to(Placement placement, Args&&... args) {
        T* const next =
            parent() ? open_screen<T>(*parent(), placement, std::forward<Args>(args)...) : nullptr;
        if (next) remove();
        return next;
    }

private:
    template <class Member, class Self>
    auto _callable(Member Self::*member) {
        return _callable(std::bind_front(member, static_cast<Self*>(this)));
    }

    template <class Callable>
    static auto _callable(Callable callable) {
        return [callable](auto&&... args) { _call(callable, args...); };
    }

    // A template of its own, so that both calls depend on the arguments: clang checks a call that does not
    // as soon as the lambda above is made.
    template <class Callable, class... Args>
    static void _call(const Callable& callable, Args&... args) {
        if constexpr (std::is_invocable_v<const Callable&, Args&...>) {
            callable(args...);
        } else {
            callable();
        }
    }

    Widget* _root = nullptr;
};

// A screen that takes every touch that its own widgets leave, and can tell its opener when it closes.
class Popup : public Screen {
public:
    Popup() { set_touchable(true); }

    // Called by close(), before the popup is removed.
    void set_close_listener(std::function<void()> listener) { _close_listener = std::move(listener); }
    void close() override;

protected:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    std::function<void()> _close_listener;
};
