// A text with its style, measured as soon as it is set, that can draw itself. A value for widgets to embed.
#pragma once

#include <memory>
#include <string>

#include "Engine/scene/DrawList.h"
#include "Engine/text/TextLayout.h"
#include "Engine/text/TextStyle.h"

namespace engine {

class TextBlock {
public:
    // A text drawn at one scale this many times in a row is at rest, and gets glyphs for exactly that scale.
    static constexpr int drawings_at_rest = 3;

    explicit TextBlock(std::string text = {}, TextStyle style = {});

    const std::string& text() const { return _text; }
    void set_text(std::string text) { _change(_text, std::move(text)); }
    const TextStyle& style() const { return _style; }
    void set_style(TextStyle style) { _change(_style, std::move(style)); }
    // Lines break at this width; 0 for none.
    float wrap() const { return _wrap; }
    void set_wrap(float width) { _change(_wrap, width); }
    // A longer line shrinks the text to this width; 0 for none.
    float fit() const { return _fit; }
    void set_fit(float width) { _change(_fit, width); }
    Align align() const { return _align; }
    void set_align(Align align) { _change(_align, align); }

    // As wide as the wrap, or else as the longest line. An empty text is one line high.
    Size size() const;
    float longest_line() const { return _layout.width * _em; }
    std::size_t line_count() const { return _layout.lines.size(); }
    float line_height() const;

    // The x of a caret before the character at that byte, and the byte of the first line's caret nearest to
    // an x.
    float caret_x(std::size_t offset) const;
    std::size_t offset_at(float x) const;

    // `origin` is where the lower left corner of size() goes.
    void draw(DrawList& list, const DrawState& state, Vec2 origin, Color color) const;

private:
    struct Raster;

    template <class T>
    void _change(T& property, T value) {
        if (property == value) return;
        property = std::move(value);
        _lay_out();
    }

    void _lay_out();
    float _line_left(const TextLayout::Line& line) const;
    float _raster_scale(float drawn_scale, float window_scale) const;
    std::shared_ptr<const Raster> _rasterise(float scale) const;

    std::string _text;
    TextStyle _style;
    float _wrap = 0;
    float _fit = 0;
    Align _align = Align::left;
    TextLayout _layout;
    float _em = 0;  // the font size, after fitting

    mutable std::shared_ptr<const Raster> _raster;
    mutable float _last_drawn_scale = 0;
    mutable int _drawings_alike = 0;  // in a row, at that scale
};

}  // namespace engine
