/*
 * Lays a text out in ems whenever one of its properties changes, and turns it into quads when
 * drawn. _lay_out() measures the text and discards the raster; draw() picks a scale, has
 * _rasterise() make a new raster if the kept one has another scale, and sends its glyphs coat by
 * coat to the draw list. The raster and the count of like drawings are mutable, since const
 * drawing updates them. The text's own color and the opacity are applied only at drawing, so they
 * can change without new glyphs.
 */
#include "Engine/text/TextBlock.h"

#include <utility>

#include "Engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// In ems. Every font gets the same lines, with its capitals in their middle, so that faces mix and centre
// well.
constexpr float line_spacing = 1.2f;
constexpr float widest_outline = 0.25f;
constexpr float widest_blur = 0.125f;
constexpr float glow_spread = 0.08f;
constexpr float glow_blur = 0.22f;

// One drawing of all letters, in points.
struct Pass {
    std::optional<Color> color;  // none for the text's own
    Vec2 offset;
    float spread = 0;
    float blur = 0;
};

// From back to front.
std::vector<Pass> passes_of(const TextStyle& style, float em) {
    const float outline = style.outline ? std::clamp(style.outline->width, 0.f, em * widest_outline) : 0;
    std::vector<Pass> passes;
    if (const auto& shadow = style.shadow) {
        passes.push_back(
            {shadow->color, shadow->offset, outline, std::clamp(shadow->blur, 0.f, em * widest_blur)});
    }
    // The glow reaches beyond the outline: at an em of 50 with an outline of 2, it spreads by 2 +
    // 4 = 6 and blurs by 11.
    if (style.glow) passes.push_back({style.glow->color, {}, outline + em * glow_spread, em * glow_blur});
    if (outline > 0) passes.push_back({style.outline->color, {}, outline});
    // The letters themselves, last and so on top, in the color given to draw().
    passes.emplace_back();
    return passes;
}

// Rounds halves upwards on both sides of zero: -2.5 becomes -2, where std::round gives -3.
int nearest(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

int to_steps(float pixels) {
    return nearest(pixels * FontFace::size_steps_per_pixel);
}

bool is_same_scale(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

}  // namespace

// The glyphs for one scale, in pixels from the block's lower left corner.
struct TextBlock::Raster {
    struct Coat {
        std::optional<Color> color;
        std::vector<Glyph> glyphs;
    };

    float scale;
    std::vector<Coat> coats;
};

TextBlock::TextBlock(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    _lay_out();
}

void TextBlock::_lay_out() {
    _em = std::max(1.f, _style.size);
    _layout = lay_out_text(_text, _style.font, _wrap / _em);
    // The layout is in ems, so fitting only changes the em and leaves the line breaks alone. A
    // width of 10 ems at size 30 is 300 points; to fit 200, the em becomes 20.
    if (_fit > 0 && longest_line() > _fit) _em = _fit / _layout.width;
    _raster.reset();
}

Size TextBlock::size() const {
    return {_wrap > 0 ? _wrap : longest_line(), line_height() * line_count()};
}

float TextBlock::line_height() const {
    return std::round(_em * line_spacing);
}

float TextBlock::_line_left(const TextLayout::Line& line) const {
    const float spare = size().width - line.width * _em;
    return _align == Align::left ? 0 : _align == Align::center ? spare / 2 : spare;
}

float TextBlock::caret_x(std::size_t offset) const {
    for (const TextLayout::Line& line : _layout.lines) {
        for (std::size_t index = line.first; index < line.end; ++index) {
            const TextLayout::Letter& letter = _layout.letters[index];
            // Offsets count bytes, so one inside a longer character gives the caret before the
            // next letter.
            if (letter.offset >= offset) return _line_left(line) + letter.x * _em;
        }
    }
    // An offset past the last letter lands here. lay_out_text() gives even an empty text one line,
    // so back() is valid.
    return _line_left(_layout.lines.back()) + _layout.lines.back().width * _em;
}

std::size_t TextBlock::offset_at(float x) const {
    const TextLayout::Line& line = _layout.lines.front();
    for (std::size_t index = 0; index < _layout.letters.size(); ++index) {
        const TextLayout::Letter& letter = _layout.letters[index];
        // A letter's middle divides its two carets. At an em of 20, one from 2 to 3 ems has its
        // middle at 50: an x of 49 gives the caret before it, 51 the one after.
        if (index == line.end || x < _line_left(line) + (letter.x + letter.advance / 2) * _em)
            return letter.offset;
    }
    return _text.size();
}

// A text at rest gets glyphs for exactly its scale. One whose scale is changing stretches those of the
// window's scale, or of a few multiples of it. A scale that turns back, as a popup's does when it springs
// open, may be drawn twice alike; a third drawing alike is rest.
float TextBlock::_raster_scale(float drawn_scale, float window_scale) const {
    const bool unchanged = is_same_scale(drawn_scale, std::exchange(_last_drawn_scale, drawn_scale));
    // Counts this drawing too, and stops at the limit so that it cannot overflow.
    _drawings_alike = unchanged ? std::min(_drawings_alike + 1, drawings_at_rest) : 1;
    const bool at_rest = _drawings_alike == drawings_at_rest;
    // A power of two, at least 1. With a window scale of 2 and a drawn scale of 6, log2(3) rounds
    // to 2, so the glyphs are made for scale 8.
    const float multiple = std::exp2(std::max(0.f, std::round(std::log2(drawn_scale / window_scale))));
    // The cap keeps the em within largest_em pixels: an em of 64 allows a scale of 4 at most.
    return std::min(at_rest ? drawn_scale : window_scale * multiple, GlyphAtlas::largest_em / _em);
}

std::shared_ptr<const TextBlock::Raster> TextBlock::_rasterise(float scale) const {
    auto raster = std::make_shared<Raster>(Raster{scale});
    const int em_steps = std::max(FontFace::size_steps_per_pixel, to_steps(_em * scale));
    for (const Pass& pass : passes_of(_style, _em)) {
        Raster::Coat& coat = raster->coats.emplace_back(Raster::Coat{pass.color});
        // Whole pixels, so that each pass can use the same column shift for a letter.
        const Vec2 offset{std::round(pass.offset.x * scale), std::round(pass.offset.y * scale)};
        float baseline = size().height - (line_height() + _layout.cap_height * _em) / 2;
        for (const TextLayout::Line& line : _layout.lines) {
            const float left = _line_left(line);
            for (const auto& letter : std::span(_layout.letters).subspan(line.first, line.end - line.first)) {
                if (!letter.face || letter.character == U' ') continue;
                const float x = (left + letter.x * _em) * scale;
                // Whole pixels go into the glyph's position and the rest picks a shifted shape.
                // Unlike a cast, floor keeps the rest from being negative left of zero.
                const float pixel = std::floor(x);
                const int shift = static_cast<int>((x - pixel) * FontFace::columns_per_pixel);
                Glyph glyph =
                    GlyphAtlas::instance().get({letter.face, letter.character, em_steps, shift,
                                                to_steps(pass.spread * scale), to_steps(pass.blur * scale)});
                // get() returns a copy, so moving its box leaves the atlas's own glyph in place.
                glyph.box.origin += offset + Vec2{pixel, nearest(baseline * scale)};
                if (glyph.page) coat.glyphs.push_back(std::move(glyph));
            }
            baseline -= line_height();
        }
    }
    return raster;
}

void TextBlock::draw(DrawList& list, const DrawState& state, Vec2 origin, Color color) const {
    const Affine& outer = state.transform;
    const float drawn_scale = std::max(std::hypot(outer.a, outer.b), std::hypot(outer.c, outer.d));
    // One em more on each side, for letters and effects that spill over the measured size.
    const Rect reach =
        Rect::around(origin + size().center(), {size().width + 2 * _em, size().height + 2 * _em});
    // Leaves before _raster_scale(), so drawings out of view do not count towards rest.
    if (_layout.letters.empty() || !list.shows(reach, outer)) return;

    const float scale = _raster_scale(drawn_scale, list.view().a);
    if (!_raster || !is_same_scale(_raster->scale, scale)) _raster = _rasterise(scale);

    // Glyph boxes are in raster pixels, so they are first scaled back to points and moved to the
    // origin.
    Affine transform = outer * Affine{1 / scale, 0, 0, 1 / scale, origin.x, origin.y};
    // The second test expects -1, as glyphs have y up and the screen has it down.
    if (is_same_scale(transform.a, 1) && is_same_scale(-transform.d, 1)) {
        // Upright and unstretched: each pixel of a glyph goes onto one of the screen.
        transform = {1, 0, 0, -1, std::round(transform.tx), std::round(transform.ty)};
    }
    for (const Raster::Coat& coat : _raster->coats) {
        // A coat with its own color still fades with the text's alpha: opacity 0.5 and alpha 102
        // give 0.5 * 102 / 255 = 0.2.
        const Color ink =
            coat.color ? coat.color->faded(state.opacity * color.a / 255) : color.faded(state.opacity);
        for (const Glyph& glyph : coat.glyphs) list.add_quad(glyph.page, glyph.uv, glyph.box, transform, ink);
    }
}

}  // namespace engine
