// One line of text input, with a caret. Given a picture to stand on, it is an edit box.
#pragma once

#include "Engine/scene/Keyboard.h"
#include "Engine/text/TextBlock.h"
#include "Engine/widgets/Image.h"

namespace engine {

class TextField : public Image, public TextSink {
public:
    explicit TextField(const TextStyle& style = {});
    TextField(const TextField& other);

    // Typed text is always valid UTF-8 without control characters.
    const std::string& text() const { return _look.text; }
    TextField& set_text(std::string_view text);
    TextField& set_placeholder(std::string text);
    TextField& set_placeholder_color(Color color);
    // In characters; 0 for no limit.
    TextField& set_max_length(std::size_t characters);
    // Shows a dot for each character.
    TextField& set_password(bool password);

    bool has_focus() const;
    // A tap does this too. Enter, or a touch elsewhere, gives the focus up.
    void take_focus();
    void on_return(std::function<void()> returned) { _returned = std::move(returned); }

    std::string shown_text() const override { return _masked(text()); }

    void insert_text(std::string_view utf8) override;
    void compose_text(std::string_view utf8) override;
    void press(EditKey key) override;
    void onFocusLost() override;
    Rect input_box() const override { return world_box(); }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<TextField>(*this); }
    void onExit() override { _give_up_focus(); }
    void onTouchEnded(const Touch& touch) override;
    void advance(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    // What a clone keeps.
    struct Look {
        std::string text;
        TextBlock line;
        TextBlock placeholder;
        Color placeholder_color{128, 128, 128};
        std::size_t max_length = 0;
        bool password = false;
    };

    std::string _masked(std::string_view text) const;
    Rect _text_box() const;
    float _x_after(std::string_view start_of_text) const;
    void _erase(std::size_t from, std::size_t to);
    void _refresh();
    void _give_up_focus();

    Look _look;
    std::string _composing;
    std::size_t _caret = 0;  // a byte offset into the text
    float _scrolled = 0;
    float _blink_time = 0;
    std::function<void()> _returned;
    Subscription _outside_touches;
};

}  // namespace engine
