// Released keys for the listeners, and typing for the one field that has the focus.
#pragma once

#include <functional>
#include <string_view>

#include "Engine/scene/Geometry.h"
#include "Engine/scene/ListenerList.h"

namespace engine {

// The back key's code. Any other key arrives with the code that the window system gives it.
inline constexpr int back_key = 6;

enum class EditKey { backspace, erase, left, right, home, end, enter };

// Something that can be typed into. It must give up the focus before it leaves the stage.
class TextSink {
public:
    virtual ~TextSink() = default;

    // Typed, pasted, or confirmed in the input method.
    virtual void insert_text(std::string_view utf8) = 0;
    // What the input method is still composing; empty when it is done.
    virtual void compose_text(std::string_view utf8) = 0;
    virtual void press(EditKey key) = 0;
    virtual void onFocusLost() = 0;
    // Where the input method should show its candidates, in design points.
    virtual Rect input_box() const = 0;
};

class Keyboard {
public:
    using Listener = std::function<void(int key)>;

    Subscription listen(int priority, Listener released) {
        return _listeners.add(priority, std::move(released));
    }

    void release(int key) const {
        _listeners.offer([key](const Listener& listener) {
            listener(key);
            return false;
        });
    }

    TextSink* focus() const { return _focus; }
    void set_focus(TextSink* sink) {
        TextSink* const before = std::exchange(_focus, sink);
        if (before && before != sink) before->onFocusLost();
    }

private:
    ListenerList<Listener> _listeners;
    TextSink* _focus = nullptr;
};

}  // namespace engine
