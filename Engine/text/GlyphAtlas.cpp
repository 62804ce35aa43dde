/*
 * Rasterises glyphs on demand and packs them into square textures of white pixels, with the
 * letter's coverage as alpha. get() answers from _glyphs, or filters the shape and hands it to
 * _store(), which puts it on the current shelf or starts another shelf or page. A running counter
 * stamps the page of a glyph asked for, and _start_page() uses the stamps to choose which page to
 * forget.
 */
#include "Engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int page_side = 1024;
constexpr int most_pages = 6;
// A clear border, for filtering to fade into when a glyph is turned or stretched.
constexpr int margin = 1;

float to_pixels(int steps) {
    return static_cast<float>(steps) / FontFace::size_steps_per_pixel;
}

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

Glyph GlyphAtlas::get(const Key& key) {
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) {
        // Looked up with find, as a blank made before the first page has number 0, which is not in
        // the map.
        if (const auto page = _page_uses.find(known->second.page); page != _page_uses.end())
            page->second = ++_uses;
        return known->second.glyph;
    }
    ++_rasterised_count;
    Glyph glyph;
    if (const Coverage& wide = key.face->shape(key.character, key.size); !wide.is_empty()) {
        Coverage letter = narrowed(wide, FontFace::columns_per_pixel, key.shift);
        glyph = _store(blurred(spread(std::move(letter), to_pixels(key.spread)), to_pixels(key.blur)));
    }
    // A blank goes with the page in use, and is made again as cheaply as it was made.
    _glyphs[key] = {glyph, _pages_started};
    return glyph;
}

Glyph GlyphAtlas::_store(const Coverage& shape) {
    const int width = shape.width + 2 * margin;
    const int height = shape.height + 2 * margin;
    // With the margins, a shape of up to 1022 pixels either way fits. A larger one becomes a
    // blank.
    if (width > page_side || height > page_side) return {};
    if (_shelf_used + width > page_side) {
        // The next shelf starts below the tallest glyph of this one: a shelf at 100 with height 40
        // is followed by one at 140.
        _shelf_top += std::exchange(_shelf_height, 0);
        _shelf_used = 0;
    }
    if (!_page || _shelf_top + height > page_side) _start_page();

    const int left = std::exchange(_shelf_used, _shelf_used + width);
    _shelf_height = std::max(_shelf_height, height);
    for (int y = 0; y < shape.height; ++y) {
        Color* const row = &_page->bitmap.pixels[(_shelf_top + margin + y) * page_side + left + margin];
        for (int x = 0; x < shape.width; ++x) row[x].a = shape.at(x, y);
    }
    _page->changes->push_back({left, _shelf_top, width, height});

    constexpr float texel = 1.f / page_side;
    // Both rectangles include the margin. The box has y up: a shape with top -10 and height 12
    // gets its lower edge at 1 + 10 - 14 = -3.
    return {_page,
            {Vec2{left, _shelf_top} * texel, {width * texel, height * texel}},
            {{shape.left - margin, margin - shape.top - height}, {width, height}}};
}

void GlyphAtlas::_start_page() {
    if (std::ssize(_page_uses) >= most_pages) {
        const int idle =
            std::ranges::min_element(_page_uses, {}, [](const auto& page) { return page.second; })->first;
        // The glyphs go together with their page, or get() would go on handing out a page that no
        // longer counts towards the limit.
        std::erase_if(_glyphs, [idle](const auto& entry) { return entry.second.page == idle; });
        _page_uses.erase(idle);
    }
    _page_uses[++_pages_started] = ++_uses;
    _page = std::make_shared<Texture>(
        Bitmap{page_side, page_side, std::vector<Color>(page_side * page_side, colors::white.faded(0))});
    // _store() appends to this list, so it must exist before the first glyph is placed.
    _page->changes.emplace();
    _shelf_top = _shelf_height = _shelf_used = 0;
}

}  // namespace engine
