/*
 * Draws a picture in a normal, highlighted or greyed look with a caption over it. The look is
 * chosen afresh at each draw from the widget's state, while the greyed picture is made beforehand,
 * when the look or the picture changes.
 */
#include "Engine/widgets/Button.h"

#include "Engine/scene/PictureCache.h"

namespace engine {
namespace {

constexpr float caption_margin = 10;
constexpr float zoomed_scale = 1.08f;
constexpr float pressed_darkness = 0.22f;

Picture optional_picture(std::string_view name) {
    return name.empty() ? Picture{} : PictureCache::instance().get(name);
}

}  // namespace

Button::Button(std::string_view picture) {
    // Set here and not through Image's constructor, where the call to onPictureChanged would not
    // yet reach this class.
    set_picture(picture).set_touchable(true);
}

Button& Button::set_pressed_picture(std::string_view name) {
    _pressed = optional_picture(name);
    return *this;
}

Button& Button::set_disabled_picture(std::string_view name) {
    _disabled = optional_picture(name);
    _prepare_greyed();
    return *this;
}

Button& Button::set_zoom(bool zoom) {
    _zoom = zoom;
    return *this;
}

Button& Button::set_text(std::string text) {
    _caption.set_text(std::move(text));
    return *this;
}

Button& Button::set_text_style(TextStyle style) {
    _caption.set_style(std::move(style));
    return *this;
}

Button& Button::set_text_colors(CaptionColors colors) {
    _caption_colors = colors;
    return *this;
}

Button& Button::set_text_offset(Vec2 offset) {
    _caption_offset = offset;
    // The offset decides whether the caption is held to the width, so the fit is worked out again.
    onSizeChanged();
    return *this;
}

void Button::onSizeChanged() {
    // A caption that is moved off the picture, as under an icon, is not held to its width.
    const bool on_picture = std::abs(_caption_offset.y) < size().height / 4;
    // A button of 200 by 80 holds its caption to 180 while the offset is less than 20 up or down.
    _caption.set_fit(on_picture ? std::max(0.f, size().width - 2 * caption_margin) : 0);
}

void Button::onPictureChanged() {
    // The old greyed picture has to go first, as its presence keeps a new one from being made.
    _greyed = {};
    _prepare_greyed();
}

void Button::_prepare_greyed() {
    // Greying goes by name, so a picture that was set without one gets no greyed look.
    if (is_bright() || _disabled || _greyed || !picture() || shown_picture().empty()) return;
    _greyed = PictureCache::instance().greyed(shown_picture());
}

void Button::draw(DrawList& list, const DrawState& state) {
    const Picture* face = &picture();
    Color tint = color();
    Color ink = _caption_colors.normal;
    DrawState placed = state;
    if (!is_bright()) {
        // With neither picture at hand the normal one stays.
        if (_disabled || _greyed) face = _disabled ? &_disabled : &_greyed;
        ink = _caption_colors.disabled;
    } else if (is_highlighted()) {
        if (_pressed) {
            face = &_pressed;
        } else {
            tint = lerp(tint, {0, 0, 0, tint.a}, pressed_darkness);
        }
        ink = _caption_colors.pressed;
        if (_zoom)
            placed.transform =
                state.transform * Affine::place(center(), {zoomed_scale, zoomed_scale}, 0, center());
    }
    list.add_picture(*face, {{}, size()}, placed, tint, flip());
    // Puts the caption's middle on the button's centre plus the offset. Sharing `placed` with the
    // picture makes both grow together.
    if (!text().empty())
        _caption.draw(list, placed, center() + _caption_offset - _caption.size().center(), ink);
}

}  // namespace engine
