/*
 * Cuts a glyph for each character out of one picture and lays the cells side by side.
 */
#include "Engine/widgets/DigitLabel.h"

#include "Engine/scene/PictureCache.h"

namespace engine {

DigitLabel::DigitLabel(std::string_view strip, Size cell, char first)
    : _strip(PictureCache::instance().get(strip)), _cell(cell), _first(first) {}

DigitLabel& DigitLabel::set_text(std::string text) {
    _text = std::move(text);
    fit_content({_cell.width * static_cast<float>(_text.size()), _cell.height});
    return *this;
}

void DigitLabel::draw(DrawList& list, const DrawState& state) {
    if (!_strip) return;
    Rect place{{}, _cell};
    for (const char character : _text) {
        // With cells 20 wide and '0' first, '7' spans 140 to 160. A '.' lands at -40 and is not
        // drawn.
        const Rect glyph{{_cell.width * static_cast<float>(character - _first), 0}, _cell};
        if (_strip.size.width >= glyph.right() && glyph.left() >= 0) {
            list.add_quad(_strip.texture, _strip.uv_of(glyph), place, state.transform,
                          color().faded(state.opacity));
        }
        // Moves on for an undrawn character too, which leaves the gap.
        place.origin.x += _cell.width;
    }
}

}  // namespace engine
