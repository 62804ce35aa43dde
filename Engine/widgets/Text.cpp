#include "Engine/widgets/Text.h"

namespace engine {
namespace {

// How much of the spare room lies to the left of the text, and below it.
constexpr Vec2 placement(Align align, VAlign valign) {
    return {align == Align::left     ? 0
            : align == Align::center ? 0.5f
                                     : 1,
            valign == VAlign::bottom   ? 0
            : valign == VAlign::center ? 0.5f
                                       : 1};
}

}  // namespace

Text::Text(std::string text, TextStyle style) : _block(std::move(text), std::move(style)) {
    _refresh();
}

Text& Text::set_text(std::string text) {
    _block.set_text(std::move(text));
    return _refresh();
}

Text& Text::set_style(TextStyle style) {
    _block.set_style(std::move(style));
    return _refresh();
}

Text& Text::set_wrap(float width) {
    _wrap = width;
    return _refresh();
}

Text& Text::set_fit(float width) {
    _block.set_fit(width);
    return _refresh();
}

Text& Text::set_align(Align align) {
    _block.set_align(align);
    return *this;
}

Text& Text::set_valign(VAlign valign) {
    _valign = valign;
    return *this;
}

Text& Text::_refresh() {
    const bool wraps_at_box = has_fixed_size() && _wrap <= 0 && _block.fit() <= 0;
    _block.set_wrap(wraps_at_box ? size().width : _wrap);
    fit_content(_block.size());
    return *this;
}

void Text::draw(DrawList& list, const DrawState& state) {
    const Size spare{size().width - _block.size().width, size().height - _block.size().height};
    _block.draw(list, state, spare.at(placement(_block.align(), _valign)), color());
}

}  // namespace engine
