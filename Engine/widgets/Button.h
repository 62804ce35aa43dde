// A picture to press, with an optional caption.
#pragma once

#include "Engine/text/TextBlock.h"
#include "Engine/widgets/Image.h"

namespace engine {

class Button : public Image {
public:
    struct CaptionColors {
        Color normal;
        Color pressed;
        Color disabled;
    };

    explicit Button(std::string_view picture = {});

    // Without a picture of its own the highlighted look is the normal one darkened, and the look that is not
    // bright is the normal one greyed.
    Button& set_pressed_picture(std::string_view name);
    Button& set_disabled_picture(std::string_view name);
    // Whether the button grows a little while it is highlighted.
    Button& set_zoom(bool zoom);

    // A caption too long for the button shrinks to fit.
    const std::string& text() const { return _caption.text(); }
    Button& set_text(std::string text);
    Button& set_text_style(TextStyle style);
    Button& set_text_colors(CaptionColors colors);
    Button& set_text_offset(Vec2 offset);

    std::string shown_text() const override { return text(); }

protected:
    std::shared_ptr<Widget> clone_self() const override { return std::make_shared<Button>(*this); }
    void onSizeChanged() override;
    void onLookChanged() override { _prepare_greyed(); }
    void onPictureChanged() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void _prepare_greyed();

    Picture _pressed;
    Picture _disabled;
    Picture _greyed;
    TextBlock _caption;
    CaptionColors _caption_colors;
    Vec2 _caption_offset;
    bool _zoom = false;
};

}  // namespace engine
